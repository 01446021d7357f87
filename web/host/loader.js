// The game's module: downloaded (index.html's preload started it) and compiled as it streams in,
// the page's bar following the bytes. When it cannot load, the page says why and waits for the
// player's "Try again". showGame() takes the page's own title screen away.
const link = document.getElementById("module");
const bar = document.getElementById("progress");
const status = document.getElementById("status");

class Unloadable extends Error {}

function show(fraction) {
  const pct = Math.max(0, Math.min(100, Math.floor(fraction * 100)));
  bar.firstElementChild.style.width = `${pct}%`;
  bar.setAttribute("aria-valuenow", String(pct));
  status.textContent = pct < 100 ? `Downloading the game… ${pct}%` : "Starting the game…";
}

// The response as it arrives, counted against the module's size (the build wrote it; a body
// sent compressed arrives here decompressed).
function counted(response) {
  const size = Number(link.dataset.bytes) || Number(response.headers.get("Content-Length")) || 0;
  if (!response.body || !size || typeof TransformStream !== "function") return response;
  let got = 0;
  const body = response.body.pipeThrough(new TransformStream({
    transform(chunk, out) {
      got += chunk.byteLength;
      show(got / size);
      out.enqueue(chunk);
    },
  }));
  return new Response(body, { status: response.status, headers: { "Content-Type": "application/wasm" } });
}

async function download(again) {
  if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
    throw new Unloadable("This browser cannot run WebAssembly, which Empire needs. Open the page in a recent Chrome, Firefox, Safari or Edge (WebAssembly may be switched off in its settings).");
  }
  show(0);
  let response;
  try {
    // A retry goes past whatever the browser kept of the failed try.
    response = await fetch(link.href, again ? { cache: "reload" } : {});
  } catch {
    throw new Unloadable("The game could not be downloaded: the network failed. Check the connection, then try again.");
  }
  if (!response.ok) throw new Unloadable(`The game could not be downloaded: the server answered ${response.status}. Try again in a moment.`);
  // A page the service worker serves has the module at once; the browser keeps its compiled code
  // for such a response, which a counted copy would lose.
  const source = navigator.serviceWorker?.controller ? response : counted(response);
  try {
    const module = WebAssembly.compileStreaming
      ? await WebAssembly.compileStreaming(source)
      : await WebAssembly.compile(await source.arrayBuffer());
    show(1);
    return module;
  } catch (e) {
    if (e instanceof WebAssembly.CompileError) {
      throw new Unloadable("The game's download arrived damaged. Try again.");
    }
    throw new Unloadable(`The game's download was cut off (${e.message}). Check the connection, then try again.`);
  }
}

// Says what went wrong and resolves when the player asks for another try.
function explain(text) {
  const problem = document.getElementById("problem");
  document.getElementById("problem-text").textContent = text;
  status.hidden = true;
  bar.hidden = true;
  problem.hidden = false;
  const button = document.getElementById("retry");
  button.focus({ preventScroll: true });
  return new Promise((resolve) => {
    button.onclick = () => {
      problem.hidden = true;
      status.hidden = false;
      bar.hidden = false;
      resolve();
    };
  });
}

let loading = null;
// The compiled module, however many tries it takes.
export function loadModule() {
  loading ??= (async () => {
    for (let again = false; ; again = true) {
      try {
        return await download(again);
      } catch (e) {
        if (!(e instanceof Unloadable)) throw e;
        console.warn(e.message);
        await explain(e.message);
      }
    }
  })();
  return loading;
}

export function showGame() {
  document.getElementById("splash")?.remove();
}
