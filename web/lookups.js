// A field's lookup, part of TelaCadastro: the search window ("…") with the
// lookup's registry as a grid that picks (only the rows the field accepts on
// the current row, as the save checks them), and the picked row's keys typed
// into the field's keys, their old errors cleared.
import { liberarInstancia, naInstancia, operar } from "./api.js";
import { el, listaCampos } from "./dom.js";

export class LookupsCadastro {
  async abrirLookup(f) {
    const dialogo = document.getElementById("dialogo-lookup");
    const area = document.getElementById("area-lookup");
    document.getElementById("titulo-lookup").textContent = f.label;
    area.replaceChildren(el("p", { class: "estado", text: "Abrindo…" }));
    let instancia = null;
    const aoFechar = () => {
      dialogo.removeEventListener("close", aoFechar);
      if (instancia) liberarInstancia(instancia);
    };
    dialogo.addEventListener("close", aoFechar);
    dialogo.showModal();
    try {
      // A free input's lookup lists every row: its module filters no column.
      const r = await operar("POST", `/api/modules/${encodeURIComponent("act" + f.lookup.class)}`,
                             this.instancia && !f.livre ? { lookupFor: { instance: this.instancia, field: f.name } } : {});
      instancia = r.result.instance;
      new this.constructor(area, r.result, { aoEscolher: (linha) => this.escolherNoLookup(f, linha, dialogo) });
    } catch (e) {
      area.replaceChildren(el("p", { class: "erro", text: e.message }));
    }
  }

  // The picked row's keys go into the field's keys, as typed.
  async escolherNoLookup(f, linha, dialogo) {
    dialogo.close();
    const chaves = listaCampos(f.lookup.keys);
    const chavesLookup = listaCampos(f.lookup.lookupKeys);
    const destino = chaves.length ? chaves : [f.name];
    for (let i = 0; i < destino.length; i++) {
      const origem = chavesLookup[i] || chavesLookup[0] || destino[i];
      const valor = linha.values[origem];
      const texto = linha.texts && origem in linha.texts ? linha.texts[origem] : valor === null ? "" : String(valor);
      const c = this.entradas.get(destino[i]);
      if (c) c.entrada.value = texto;
      try {
        const r = await operar("POST", naInstancia(this.instancia, "setField"), { name: destino[i], text: texto });
        // A code picked from the list is no longer the one refused.
        this.recusados.delete(destino[i]);
        if (c) {
          c.erro.textContent = "";
          c.caixa.classList.remove("com-erro");
        }
        this.aplicarForm(r.result);
      } catch (e) {
        this.mostrarErro(e);
        return;
      }
    }
  }

}
