// The host's web client, started: the screens the routes open (a
// registry's, a process's) and the page around them. Each job is a module
// of its own, loaded by the browser as it is (no build step):
//   api.js        the calls: a request, the ordered queue, an operation's walk, questions
//   dom.js        element helpers, pt-BR texts and masks, shortcuts, an entry's errors
//   shell.js      sign-in, the header, the menu, the page's start
//   selecao.js    the selection of company and period
//   rotas.js      the screen on the page and its address
//   grade.js      the one grid renderer, drawing the one grid shape the server sends
//   cadastro.js   a registry screen, with its parts formulario.js, memo.js, acoes.js,
//                 paineis.js, lookups.js and detalhes.js
//   processos.js  a process screen, with its wizard (assistentes.js) and what its run
//                 said (mensagens.js), a navigation area's bar and tabs and a
//                 screen's trees (areanavegacao.js)
//   planilha.js   a spreadsheet module's grid: the template sent, cells edited, values answered
import { TelaCadastro } from "./cadastro.js";
import { TelaProcesso } from "./processos.js";
import { TelaPlanilha } from "./planilha.js";
import { registrarTelas } from "./rotas.js";
import { iniciar } from "./shell.js";

registrarTelas({
  cadastro: (area, descricao, opcoes) => new TelaCadastro(area, descricao, opcoes),
  processo: (area, descricao) => new TelaProcesso(area, descricao),
  planilha: (area, classe) => new TelaPlanilha(area, classe),
});
iniciar();
