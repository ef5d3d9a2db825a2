/*
 * Applies the grid options of a run to a process through ITnProcessoGrade, then prints the grids
 * it shows as text. AgirNasGrades drives the work: it filters, ticks, types, adds and focuses
 * before any tool runs, because a tool acts on the state those steps leave in the process. Small
 * parsers turn the typed rows, numbered from 1, into the indexes from 0 the process takes, and
 * EscreverGrades adds the 1 back when it prints. A std::logic_error raised while the options are
 * applied ends as EArgumentoInvalido, and the grids are then not printed.
 */
#include "nRunGrades_U.h"

#include <cstdint>
#include <stdexcept>

#include "nComandosModulo_U.h"
#include "nSaidaModulo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

// These names serve three uses that must agree: the declaration in OpcoesGradesRun, the lookup in
// execucao.argumentos and the prefix of the error messages.
constexpr const char* kOpcaoMarcar = "--tick";
constexpr const char* kOpcaoFerramenta = "--tool";
constexpr const char* kOpcaoAcaoLinha = "--row-tool";
constexpr const char* kOpcaoFiltroGrade = "--grid-filter";
constexpr const char* kOpcaoEditarCelula = "--grid-edit";
constexpr const char* kOpcaoAbrirLinha = "--open-row";
constexpr const char* kOpcaoFocarLinha = "--grid-focus";
constexpr const char* kOpcaoIncluirNaGrade = "--grid-add";

// A list of rows as typed: "all", or numbers from 1 and ranges ("1,3-5").
std::vector<int> LinhasDigitadas(const std::string& texto) {
  // "all" is handed on as an empty list, so an empty list must not come out of here for any other
  // text; the check at the end refuses it.
  if (fw::IguaisSemCaixa(fw::ApararEspacos(texto), "all")) return {};
  std::vector<int> linhas;
  try {
    // Both ends of a range count, and a part with no upper end is a range of one. "1,3-5" gives 0,
    // 2, 3, 4: each number less 1, in the order typed.
    for (const fw::TnFaixa& f : fw::LerIntervalo(texto, fw::kInclusaoInteiro)) {
      const std::int64_t de = f.de.ComoInt64(), ate = f.ate ? f.ate->ComoInt64() : de;
      for (std::int64_t i = de; i <= ate; ++i) linhas.push_back(static_cast<int>(i - 1));
    }
  } catch (const std::invalid_argument& e) {
    // The reader's own message does not say which option was wrong, so the option's name is put
    // before it.
    throw fw::EArgumentoInvalido(std::string(kOpcaoMarcar) + ": " + e.what());
  }
  if (linhas.empty()) throw fw::EArgumentoInvalido(std::string(kOpcaoMarcar) + ": informe as linhas ou all");
  return linhas;
}

// A cell to type, "ROW:FIELD=VALUE" (the row numbered from 1 as the grid is
// shown; the value may be empty or hold ':' and '=').
struct TnCelulaDigitada {
  // Counted from 0, unlike the row as typed: "2:..." is stored as 1.
  int linha = 0;
  std::string campo, texto;
};


TnCelulaDigitada CelulaDigitada(const std::string& texto) {
  const auto doisPontos = texto.find(':');
  // The '=' is searched only after the first ':', and the value starts after the first '=' found
  // there, which is what lets a value hold both signs. "2:NOME=a:b=c" gives row 1, field NOME and
  // text "a:b=c".
  const auto igual = doisPontos == std::string::npos ? std::string::npos : texto.find('=', doisPontos);
  const std::string linha(fw::ApararEspacos(texto.substr(0, doisPontos)));
  TnCelulaDigitada celula;
  // Without a ':' or an '=' the field stays empty, so the one check below also refuses text with a
  // missing separator, before the value is cut out of it.
  if (igual != std::string::npos) celula.campo = fw::ApararEspacos(texto.substr(doisPontos + 1, igual - doisPontos - 1));
  if (!EhLinhaDe1(linha) || celula.campo.empty())
    throw fw::EArgumentoInvalido(std::string(kOpcaoEditarCelula) + ": esperado LINHA:CAMPO=VALOR (a linha de 1): \"" +
                                 texto + "\"");
  // std::stoi runs only on text EhLinhaDe1 accepted. A number too big for int still raises
  // std::out_of_range, which AgirNasGrades turns into a bad argument.
  celula.linha = std::stoi(linha) - 1;
  celula.texto = texto.substr(igual + 1);
  return celula;
}

// A row numbered from 1 as the grid is shown, from 0 for the process.
int LinhaDe1(const char* opcao, const std::string& texto) {
  // The option's name is a parameter so that the message names the option the row was typed for.
  const std::string linha(fw::ApararEspacos(texto));
  if (!EhLinhaDe1(linha))
    throw fw::EArgumentoInvalido(std::string(opcao) + ": esperada uma linha de 1 em diante: \"" + texto + "\"");
  return std::stoi(linha) - 1;
}

// Each row added to a grid (GRID:FIELD=VALUE[;FIELD=VALUE]), in order.
void IncluirLinhasNasGrades(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo) {
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoIncluirNaGrade)) {
    // The grid is named in the option itself, so rows can be added to a grid other than the first;
    // the rest of the text becomes the field and value pairs of one row.
    auto [grade, resto] = NomeEResto(texto, kOpcaoIncluirNaGrade, "GRADE:CAMPO=VALOR[;CAMPO=VALOR]");
    processo.IncluirLinha(grade, ParesDaLista(resto));
  }
}

// Each cell typed in the grid, in order. A column that cannot be typed is
// refused on its field, as a form refuses it; a grid, row or field not there
// is a bad argument.
void DigitarCelulas(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo, const std::string& grade) {
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoEditarCelula)) {
    // Parsed outside the try, so a badly written cell is reported as such and not as a refusal by
    // its field; the handler below also needs the field's name.
    const TnCelulaDigitada celula = CelulaDigitada(texto);
    try {
      processo.EditarCelula(grade, celula.linha, celula.campo, celula.texto);
    } catch (const std::out_of_range& e) {
      // std::out_of_range derives from std::logic_error, so this handler has to come first; after
      // the other one, a row that is not there would be blamed on the field.
      throw fw::EArgumentoInvalido(std::string(kOpcaoEditarCelula) + ": " + e.what());
    } catch (const std::logic_error& e) {
      throw fw::EnField(celula.campo, e.what());
    }
  }
}

// The sums below a grid, one line per group (its caption, rows and sums)
// and one for every row: "Total: Base 6.218,85; Depósito 497,51".
void EscreverTotaisGrade(const fw::TnTotaisGrade& totais, const std::vector<fw::TnColunaGrade>& colunas,
                    std::ostream& saida) {
  // Words a list of sums as "caption value" joined by "; ". A field with no column in colunas
  // keeps its own name as caption, which happens to a summed column that is hidden, since
  // EscreverGrades passes only the visible ones.
  auto somas = [&](const std::vector<std::pair<std::string, std::string>>& valores) {
    std::string texto;
    for (const auto& [campo, valor] : valores) {
      std::string legenda = campo;
      for (const fw::TnColunaGrade& c : colunas)
        if (c.campo == campo) legenda = c.legenda;
      texto += (texto.empty() ? "" : "; ") + legenda + " " + valor;
    }
    return texto;
  };
  for (const fw::TnGrupoGrade& g : totais.grupos) {
    std::string linhas;
    // Rows are held from 0 and shown from 1, to match the "#" column of the table: rows 0 and 2
    // print as "1, 3".
    for (int l : g.linhas) linhas += (linhas.empty() ? "" : ", ") + std::to_string(l + 1);
    saida << "Grupo " << g.legenda << " (linhas " << linhas << ")";
    if (!g.somas.empty()) saida << ": " << somas(g.somas);
    saida << '\n';
  }
  if (!totais.somas.empty()) saida << "Total: " << somas(totais.somas) << '\n';
}

// Each shown grid as a table numbered from 1, a coloured cell followed by
// its colour in brackets; then the values beside the grids, the filters,
// the tool buttons and the notices.
void EscreverGrades(fw::ITnProcessoGrade& processo, std::ostream& saida) {
  for (const std::string& grade : processo.GradesVisiveis()) {
    // Bound as const, so the rows are read by index and the dataset's cursor stays where the
    // process left it.
    const fw::TnClientDataSet& ds = processo.DadosGrade(grade);
    std::vector<fw::TnColunaGrade> colunas;
    for (const fw::TnColunaGrade& c : processo.ColunasGrade(grade))
      if (c.visivel) colunas.push_back(c);
    // The table starts with its heading row, whose "#" stands over the row numbers; each data row
    // below must add its cells in the same order as the headings.
    std::vector<std::vector<std::string>> linhas(1, std::vector<std::string>{"#"});
    for (const fw::TnColunaGrade& c : colunas) linhas[0].push_back(UmaLinha(c.legenda));
    for (int i = 0; i < ds.RecordCount(); ++i) {
      std::vector<std::string> l{std::to_string(i + 1)};
      for (const fw::TnColunaGrade& c : colunas) {
        const fw::TnValor v = ds.Valor(i, ds.FieldByName(c.campo).Indice());
        // A null value prints as an empty cell, a column with no format prints the value's plain
        // text, and only the others go through FormatarExibicao. UmaLinha then keeps a line break
        // in the value from splitting the table row.
        std::string texto = UmaLinha(v.EhNulo()            ? std::string()
                                     : c.formato.empty() ? v.ComoString()
                                                         : fw::FormatarExibicao(v, c.formato));
        // A badge column shows the name of its value.
        if (const fw::TnCartoesTela* w = fw::CartoesDaTela(dynamic_cast<const void*>(&processo)))
          if (const fw::TnColunaBadge* b = w->ColunaBadge(c.campo))
            if (const auto nome = b->textos.find(texto); nome != b->textos.end()) texto = nome->second;
        // The colour goes on last, because the badge lookup above matches the whole text of the
        // cell and would not find it with " [cor]" at its end.
        if (const std::string cor = processo.CorCelula(grade, i, c.campo); !cor.empty()) texto += " [" + cor + "]";
        l.push_back(std::move(texto));
      }
      linhas.push_back(std::move(l));
    }
    saida << "== " << processo.LegendaGrade(grade) << " ==\n";
    EscreverAlinhadas(linhas, saida);
    saida << ds.RecordCount() << (ds.RecordCount() == 1 ? " registro\n" : " registros\n");
    // Given the visible columns only, and skipped for a grid with no totals.
    if (const auto totais = processo.TotaisGrade(grade)) EscreverTotaisGrade(*totais, colunas, saida);
    for (int i = 0; i < ds.RecordCount(); ++i) {
      std::string acoes;
      // One line for each row that offers actions, with the number --row-tool takes; rows that
      // offer none print nothing.
      for (const std::string& a : processo.AcoesDaLinha(grade, i)) acoes += (acoes.empty() ? "" : ", ") + a;
      if (!acoes.empty()) saida << "Ações da linha " << i + 1 << ": " << acoes << '\n';
    }
  }
  for (const fw::TnIndicadorGrade& i : processo.Indicadores()) saida << i.legenda << ": " << i.texto << '\n';
  for (const fw::TnFiltroGrade& f : processo.FiltrosGrade()) {
    // Items are numbered from 0, the number --grid-filter expects, and the chosen one has a "*":
    // with items A and B and B chosen, the line ends in "0=A 1=B*".
    saida << f.legenda << " (" << f.nome << (f.habilitado ? "" : ", desabilitado") << "):";
    for (std::size_t i = 0; i < f.itens.size(); ++i)
      saida << ' ' << i << '=' << f.itens[i] << (static_cast<int>(i) == f.escolhido ? "*" : "");
    saida << '\n';
  }
  for (const fw::TnDescricaoFerramenta& f : processo.Ferramentas())
    saida << "Ferramenta: " << f.nome << " (" << f.caption << (f.atalho.empty() ? "" : ", " + f.atalho) << ")"
          << (f.dica.empty() ? "" : ": " + f.dica) << "\n";
  for (const std::string& aviso : processo.Avisos()) saida << aviso << '\n';
  // The cast to void gives the address of the complete object, whatever interface the process is
  // held by, so the cards are looked up by the same address here and for the badge columns.
  EscreverCartoes(dynamic_cast<const void*>(&processo), saida);
}


}  // namespace

void AgirNasGrades(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo) {
  // The first grid shown before any option acts is the one that --tick, --grid-edit, --open-row
  // and --row-tool work on, even if the filter changes which grids are shown. With no grid shown
  // the name is empty and is passed on like that.
  const auto grades = processo.GradesVisiveis();
  const std::string principal = grades.empty() ? std::string() : grades.front();
  try {
    if (execucao.argumentos.Tem(kOpcaoFiltroGrade)) {
      // Only the first pair is used. The item is passed as typed, with no 1 taken off, since
      // filter items count from 0.
      const fw::TnParesCampo filtro = ParesDaLinha({execucao.argumentos.Valor(kOpcaoFiltroGrade)});
      processo.EscolherFiltroGrade(filtro.front().first, std::stoi(filtro.front().second));
    }
    if (execucao.argumentos.Tem(kOpcaoMarcar))
      processo.MarcarLinhas(principal, LinhasDigitadas(execucao.argumentos.Valor(kOpcaoMarcar)), true);
    // Cells are typed after the ticks and rows are added after the cells, the order the options'
    // help promises.
    DigitarCelulas(execucao, processo, principal);
    IncluirLinhasNasGrades(execucao, processo);
    for (const auto& [grade, linha] : ParesDaLinha(execucao.argumentos.Valores(kOpcaoFocarLinha)))
      processo.FocarLinha(grade, LinhaDe1(kOpcaoFocarLinha, linha));
    if (execucao.argumentos.Tem(kOpcaoAbrirLinha)) {
      const int linha = std::stoi(execucao.argumentos.Valor(kOpcaoAbrirLinha)) - 1;
      // The row's registry is not opened here: what is printed is the command that shows it, with
      // the record's own filter as its --where. A row with no record is a normal answer, not an
      // error.
      if (auto registro = processo.RegistroDaLinha(principal, linha))
        execucao.saida << "Registro da linha: tavirel show " << registro->classe << " --where \"" << registro->Filtro()
                       << "\"\n";
      else
        execucao.saida << "A linha não tem registro a abrir\n";
    }
    // A tool that hands the ticked rows to a process: the run that does it.
    const auto processoPedido = [&] {
      // A process that is not also a TnDM has no request to take, so the cast gives null and
      // nothing is printed.
      if (auto* tela = dynamic_cast<fw::TnDM*>(&processo))
        if (const auto pedido = fw::RetirarPedidoProcesso(*tela)) {
          // The first three characters of the action are dropped to get the name the run command
          // takes; an action shorter than that raises std::out_of_range.
          execucao.saida << "Processo: " << pedido->caption << "\n  tavirel run " << pedido->action.substr(3);
          for (const auto& [alias, texto] : pedido->parametros) {
            // A value holding a space or a character a shell would act on is printed with its
            // whole parameter in single quotes: the text "a;b" for alias X gives --param 'X=a;b'.
            const bool aspas = texto.find_first_of("; '\"$&|<>") != std::string::npos;
            execucao.saida << " --param " << (aspas ? "'" : "") << alias << "=" << texto << (aspas ? "'" : "");
          }
          execucao.saida << '\n';
        }
      // A tool that opens a registration beside the grid (a log): the command that shows it.
      if (auto* tela = dynamic_cast<fw::TnDM*>(&processo)) EscreverPedidoCadastro(*tela, execucao.saida);
    };
    for (const std::string& ferramenta : execucao.argumentos.Valores(kOpcaoFerramenta)) {
      // What a tool asks to open is taken and printed before the next tool runs, so each command
      // appears in the order of the tools.
      processo.ExecutarFerramenta(ferramenta);
      processoPedido();
    }
    if (execucao.argumentos.Tem(kOpcaoAcaoLinha)) {
      const std::string texto = execucao.argumentos.Valor(kOpcaoAcaoLinha);
      const auto dois = texto.find(':');
      if (dois == std::string::npos) throw fw::EArgumentoInvalido("Use " + std::string(kOpcaoAcaoLinha) + " LINHA:AÇÃO");
      // Split at the first ':', so the action's name may hold others. "2:NOME" runs NOME on index
      // 1, and it runs after every --tool.
      processo.ExecutarAcaoDaLinha(principal, std::stoi(texto.substr(0, dois)) - 1, texto.substr(dois + 1));
      processoPedido();
    }
  } catch (const std::logic_error& e) {  // an unknown grid item, a row not there, a tool switched off
    // Also covers what std::stoi raises for text that is no number or does not fit, since
    // std::invalid_argument and std::out_of_range are both logic errors. Other exceptions, such as
    // a std::runtime_error, pass through unchanged.
    throw fw::EArgumentoInvalido(e.what());
  }
  // Outside the try, so a logic error raised while printing is not reported as a bad argument. It
  // runs even when no grid option was given.
  EscreverGrades(processo, execucao.saida);
}

std::vector<fw::TnOpcao> OpcoesGradesRun() {
  // The order is also the order in which AgirNasGrades acts. An option marked repetivel is read
  // there with Valores and the others with Valor, so changing the mark means changing the read as
  // well.
  return {{.nome = kOpcaoFiltroGrade,
           .valor = "NAME=ITEM",
           .descricao = "Escolhe o item (de 0) de um filtro da grade após a execução"},
          {.nome = kOpcaoMarcar,
           .valor = "ROWS",
           .descricao = "Marca linhas da grade após a execução (1,3-5 ou all)"},
          {.nome = kOpcaoEditarCelula,
           .valor = "ROW:FIELD=VALUE",
           .descricao = "Digita uma célula da grade após as marcas, antes da ferramenta (repetível)",
           .repetivel = true},
          {.nome = kOpcaoIncluirNaGrade,
           .valor = "GRID:FIELD=VALUE[;FIELD=VALUE]",
           .descricao = "Inclui uma linha digitada numa grade após as células (repetível)",
           .repetivel = true},
          {.nome = kOpcaoFocarLinha,
           .valor = "GRID=ROW",
           .descricao = "Foca a linha (de 1) de uma grade antes da ferramenta (repetível)",
           .repetivel = true},
          {.nome = kOpcaoAbrirLinha,
           .valor = "ROW",
           .descricao = "Mostra o cadastro que a linha da grade abre"},
          {.nome = kOpcaoFerramenta,
           .valor = "NAME",
           .descricao = "Executa uma ferramenta da grade sobre as linhas marcadas (repetível, na ordem)",
           .repetivel = true},
          {.nome = kOpcaoAcaoLinha,
           .valor = "ROW:NAME",
           .descricao = "Executa a ação que a linha da grade oferece, só sobre ela"}};
}

}  // namespace host
