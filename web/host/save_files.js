// The save as a file, for the settings panel: a download of the exported JSON, and the file
// picker whose file goes back to the game to be imported.
let picked = null;

export const saveFiles = {
  download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/json" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },
  choose() {
    document.getElementById("import-file").click();
  },
  // `take(name, size, read)` receives each picked file; `read()` resolves to its bytes.
  attach(take) {
    picked = take;
    const input = document.getElementById("import-file");
    input.addEventListener("change", async () => {
      const file = input.files?.[0];
      input.value = "";
      if (!file || !picked) return;
      picked(file.name, file.size, async () => new Uint8Array(await file.arrayBuffer()));
    });
  },
};
