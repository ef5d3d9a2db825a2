// A workbook in the web grid, on a fresh demo database: the person signed in
// selects the demo company, opens "Planilha" in the header, sends a template
// file (a malformed one refused with its position) and sees the values the server computed (a formula's result, the
// company's name from gerEMP, an error value); a cell edited in the grid
// and another through the cell's text box come back with the values the
// server recalculated; the defined names are listed and the result files
// offered; the payroll spreadsheet, chosen beside it, fills the company's
// page from the payroll movement. A screenshot of each step goes to the
// artifacts folder.
import { chromium } from "playwright-core";
import { Capturas, HostDeTeste, entrar, esperarValor, opcoes, rodarNoNavegador, selecionarAbril } from "./host-de-teste.mjs";

const o = opcoes(process.argv.slice(2));
const host = new HostDeTeste(o, "tavirel-workbook-", "planilha.fdb");
const capturas = new Capturas(o.artifacts);
const foto = (pagina, nome) => capturas.foto(pagina, nome);

const kModelo = JSON.stringify({
  paginas: [{
    nome: "Modelo",
    celulas: { A1: "2", B1: "=A1*3", C1: "=SUM(A1:B1)", A2: "=gerEMP(\"NOMEEMPRESA\")", A3: "=1/0", A4: "=REPT(\"ab\";2)" },
    larguras: { A: 160 },
  }],
  nomes: { Total: "Modelo!C1" },
  ativa: 0,
});

// The payroll spreadsheet's template: one row per contract of the demo
// company's period 1, the name of each (the replication keyword in A).
const kModeloFolha = JSON.stringify({
  paginas: [{ nome: "Modelo", celulas: { C1: "1", C2: "1", C3: "A", A5: "FUNC", B5: "=ruvFunc(2;A5)" } }],
  nomes: { Empresas: "Modelo!C1", PeriodoCalculo: "Modelo!C2", Replicacao: "Modelo!C3" },
  ativa: 0,
});

const celula = (tela, x, y) => tela.locator(`.grade-planilha td[data-x="${x}"][data-y="${y}"]`);

async function mostra(tela, x, y, texto) {
  await tela.locator(`.grade-planilha td[data-x="${x}"][data-y="${y}"]`, { hasText: new RegExp(`^${texto}$`) }).waitFor();
}

await rodarNoNavegador(o, host, capturas, chromium, async (pagina, servidor) => {
  await entrar(pagina, servidor.endereco, "admin", host.senha);
  await selecionarAbril(pagina);
  await pagina.click("#abrir-planilha");
  const tela = pagina.locator("section.tela-planilha");
  await tela.waitFor();
  // A malformed file is refused with its position, and nothing opens.
  await tela.locator("input[type=file]").setInputFiles({
    name: "quebrado.json", mimeType: "application/json", buffer: Buffer.from('{"paginas":[{"nome":"Modelo" "celulas":{}}]}'),
  });
  await tela.locator(".saida-planilha .erro", { hasText: "Arquivo de planilha inválido: posição 38" }).waitFor();
  await foto(pagina, "modelo-recusado");
  await tela.locator("input[type=file]").setInputFiles({
    name: "custos.json", mimeType: "application/json", buffer: Buffer.from(kModelo),
  });
  // The values the server computed.
  await mostra(tela, 1, 0, "6");
  await mostra(tela, 2, 0, "8");
  await mostra(tela, 0, 1, "Empresa Demonstração");
  await mostra(tela, 0, 2, "#DIV/0!");
  await mostra(tela, 0, 3, "abab");
  await tela.locator(".nomes-planilha li", { hasText: "Total" }).filter({ hasText: "Modelo!C1" }).waitFor();
  await tela.locator(".arquivos a", { hasText: "custos-resultado.xlsx" }).waitFor();
  await foto(pagina, "planilha-aberta");

  // A cell's text shows above the grid as it is picked.
  await celula(tela, 1, 0).click();
  await esperarValor(tela.locator(".texto-celula"), "=A1*3");

  // A1 typed in the grid: the server recalculates B1 and C1.
  await celula(tela, 0, 0).dblclick();
  await pagina.keyboard.press("Control+A");
  await pagina.keyboard.type("5");
  await pagina.keyboard.press("Enter");
  await mostra(tela, 1, 0, "15");
  await mostra(tela, 2, 0, "20");
  await foto(pagina, "celula-editada-na-grade");

  // B1's formula changed in the text box: its new value comes from the server.
  await celula(tela, 1, 0).click();
  await esperarValor(tela.locator(".texto-celula"), "=A1*3");
  await tela.locator(".texto-celula").fill("=A1*10");
  await tela.locator(".texto-celula").press("Enter");
  await mostra(tela, 1, 0, "50");
  await mostra(tela, 2, 0, "55");
  await foto(pagina, "formula-editada");

  // In the grid a formula's cell opens with its formula, and leaves with the server's value.
  await celula(tela, 1, 0).dblclick();
  await esperarValor(celula(tela, 1, 0).locator("input"), "=A1*10");
  await pagina.keyboard.press("Escape");
  await mostra(tela, 1, 0, "50");
  await celula(tela, 1, 0).dblclick();
  await pagina.keyboard.press("Control+A");
  await pagina.keyboard.type("=A1*2");
  await pagina.keyboard.press("Enter");
  await mostra(tela, 1, 0, "10");
  await mostra(tela, 2, 0, "15");
  await celula(tela, 1, 0).click();
  await esperarValor(tela.locator(".texto-celula"), "=A1*2");
  await foto(pagina, "formula-editada-na-grade");

  // The payroll spreadsheet, offered beside the framework's: its page of the
  // company with the contracts' names.
  await tela.locator("select[aria-label='Tipo de planilha']").selectOption("TnRuvDMPlanilha");
  await tela.locator("input[type=file]").setInputFiles({
    name: "folha.json", mimeType: "application/json", buffer: Buffer.from(kModeloFolha),
  });
  await tela.locator(".saida-planilha", { hasText: "Emp1!B5 = Ana Souza" }).waitFor();
  await tela.locator(".saida-planilha", { hasText: "Emp1!B7 = Carla Ferreira" }).waitFor();
  await foto(pagina, "planilha-da-folha");
});
