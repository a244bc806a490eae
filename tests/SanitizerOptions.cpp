// This compiler's LeakSanitizer reads the dynamic TLS blocks that it has seen handed out, and the GL driver's
// are found stale now and then: the leak check at the end then dies scanning them ("Tracer caught signal
// 11"), though no test failed, depending only on how the process happens to be laid out. Without that
// bookkeeping it still scans those blocks, as allocations of the dynamic linker's.
#if defined(__SANITIZE_ADDRESS__)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
