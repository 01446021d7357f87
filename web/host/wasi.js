// The few system calls the module's C library makes: writes to stdout and stderr go to the
// console; there are no files, arguments or environment.
const EBADF = 8, ENOSYS = 52, SUCCESS = 0;

export function wasiImports(memory) {
  const view = () => new DataView(memory().buffer);
  const lines = { 1: "", 2: "" };
  const decoder = new TextDecoder();
  return {
    fd_write(fd, iovs, count, written) {
      const v = view();
      let total = 0;
      for (let i = 0; i < count; i++) {
        const ptr = v.getUint32(iovs + i * 8, true), len = v.getUint32(iovs + i * 8 + 4, true);
        if (fd === 1 || fd === 2) lines[fd] += decoder.decode(new Uint8Array(memory().buffer, ptr, len));
        total += len;
      }
      for (const f of [1, 2]) {
        let nl;
        while ((nl = lines[f].indexOf("\n")) >= 0) {
          (f === 1 ? console.log : console.error)(lines[f].slice(0, nl));
          lines[f] = lines[f].slice(nl + 1);
        }
      }
      v.setUint32(written, total, true);
      return fd === 1 || fd === 2 ? SUCCESS : EBADF;
    },
    fd_close: () => SUCCESS,
    fd_seek: () => ENOSYS,
    fd_fdstat_get(fd, out) {
      if (fd > 2) return EBADF;
      const v = view();
      v.setUint8(out, 2);  // a character device
      v.setUint16(out + 2, 0, true);
      v.setBigUint64(out + 8, 0n, true);
      v.setBigUint64(out + 16, 0n, true);
      return SUCCESS;
    },
    fd_prestat_get: () => EBADF,
    fd_prestat_dir_name: () => EBADF,
    environ_sizes_get(count, size) { view().setUint32(count, 0, true); view().setUint32(size, 0, true); return SUCCESS; },
    environ_get: () => SUCCESS,
    args_sizes_get(count, size) { view().setUint32(count, 0, true); view().setUint32(size, 0, true); return SUCCESS; },
    args_get: () => SUCCESS,
    clock_time_get(id, precision, out) {
      view().setBigUint64(out, BigInt(Math.round((id === 0 ? Date.now() : performance.now()) * 1e6)), true);
      return SUCCESS;
    },
    random_get(ptr, len) { crypto.getRandomValues(new Uint8Array(memory().buffer, ptr, len)); return SUCCESS; },
    proc_exit(code) { throw new Error(`the game stopped (exit ${code})`); },
  };
}
