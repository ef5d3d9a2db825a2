/*
 * Writes a registry's rows as an aligned table, CSV or JSON, and in plain lines what its form
 * shows beside the row and what a screen asked to open. The row writers share CamposVisiveis, so
 * they choose the same fields, and they walk the dataset with its own cursor, leaving it at the
 * end. Table and CSV fetch the lookup descriptions for the whole dataset first and then pair them
 * with the rows by a counter that must move together with the cursor. The opening requests are
 * taken from the screen as they are printed, so a second call does not repeat them.
 */
#include "nSaidaModulo_U.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "nExportacaoGrade_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host {

// Works on its own copy and replaces one character by one space, so "\r\n" becomes two spaces.
std::string UmaLinha(std::string texto) {
  for (char& c : texto)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return texto;
}

// In the dataset's order, the pinned ones first (as the form keeps them on top).
std::vector<const fw::TnField*> CamposVisiveis(fw::TnDMClientDataSet& dm) {
  // The pointers returned point into the dataset's fields and are good only as long as those
  // fields are.
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<const fw::TnField*> campos;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (ds.Fields(i).Visible) campos.push_back(&ds.Fields(i));
  // The partition must be stable, or the dataset's order inside each half would be lost: A, B, C,
  // D with B and D pinned gives B, D, A, C. A field with no definition counts as not pinned, and
  // that is tested before its definition is asked for.
  std::stable_partition(campos.begin(), campos.end(), [&dm](const fw::TnField* f) {
    return dm.TemDefinicao(f->Nome()) && dm.GetDefinicao(f->Nome()).Fixado();
  });
  return campos;
}

std::string TituloGrupoCampo(const fw::TnGrupoCampo& grupo) {
  // Every group type other than Separador gets the "==" heading.
  return grupo.tipo == fw::TnTipoGrupoCampo::Separador ? "-- " + grupo.legenda + " --"
                                                        : "== " + grupo.legenda + " ==";
}

namespace {
// Gives null both for a field with no definition and for one whose group is empty, so callers have
// a single test for "no group".
const fw::TnGrupoCampo* GrupoDoCampo(fw::TnDMClientDataSet& dm, const fw::TnField& campo) {
  if (!dm.TemDefinicao(campo.Nome())) return nullptr;
  const fw::TnGrupoCampo& grupo = dm.GetDefinicao(campo.Nome()).Grupo();
  return grupo.Vazio() ? nullptr : &grupo;
}
}  // namespace

std::vector<TnGrupoMostrado> GruposMostrados(fw::TnDMClientDataSet& dm, const std::vector<const fw::TnField*>& campos) {
  std::vector<TnGrupoMostrado> grupos;
  const fw::TnGrupoCampo* anterior = nullptr;
  for (const fw::TnField* campo : campos) {
    const fw::TnGrupoCampo* grupo = GrupoDoCampo(dm, *campo);
    // Groups are compared by value with the field just before, not with all those seen. Fields in
    // groups G, G, none, G give two entries for G, since a field with no group ends the run.
    if (grupo && !(anterior && *anterior == *grupo)) grupos.push_back({*grupo, {}});
    // There is an entry to add to whenever the field has a group: either it was pushed just now,
    // or the previous field had an equal group and pushed it.
    if (grupo) grupos.back().campos.push_back(campo->Nome());
    anterior = grupo;
  }
  return grupos;
}

// Rows of cells in columns as wide as their widest cell.
void EscreverAlinhadas(const std::vector<std::vector<std::string>>& linhas, std::ostream& saida) {
  // Two passes are needed, as no row can be padded before the widest cell of each column is known.
  // Rows may differ in length; the widths grow to the longest one.
  std::vector<std::size_t> larguras;
  for (const auto& l : linhas) {
    if (larguras.size() < l.size()) larguras.resize(l.size(), 0);
    // Counted in characters, not bytes: an accented letter takes two bytes in UTF-8, and a byte
    // count would leave the columns after it out of line.
    for (std::size_t i = 0; i < l.size(); ++i) larguras[i] = std::max(larguras[i], fw::ContarCaracteresUTF8(l[i]));
  }
  for (const auto& l : linhas) {
    std::string texto;
    for (std::size_t i = 0; i < l.size(); ++i) {
      texto += l[i];
      // Two spaces part the columns, so "ab" in a column 3 wide is followed by three. The last
      // cell of a row is not padded, which avoids blanks at the end of the line.
      if (i + 1 < l.size()) texto += std::string(larguras[i] - fw::ContarCaracteresUTF8(l[i]) + 2, ' ');
    }
    saida << texto << '\n';
  }
}

// A lookup's description follows its code, in a column named after the
// lookup's result fields.
void EscreverTabela(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto visiveis = CamposVisiveis(dm);
  // The form's groups above the table: each heading with its fields.
  for (const TnGrupoMostrado& g : GruposMostrados(dm, visiveis)) {
    saida << TituloGrupoCampo(g.grupo);
    for (std::size_t i = 0; i < g.campos.size(); ++i) saida << (i ? ", " : " ") << g.campos[i];
    saida << '\n';
  }
  std::vector<fw::TnField*> campos;
  // The fields are fetched again by name because DescricoesLookup and the walk below use pointers
  // to non-const fields; the order of visiveis is kept.
  for (const fw::TnField* c : visiveis) campos.push_back(&ds.FieldByName(c->Nome()));
  // Asked for once, for every row from 0 to RecordCount, and held by field name with one text for
  // each row.
  const auto descricoes = fw::DescricoesLookup(dm, campos, 0, ds.RecordCount());
  std::vector<std::vector<std::string>> linhas;
  std::vector<std::string> cabecalho;
  for (const auto* c : campos) {
    cabecalho.push_back(c->Nome());
    // The heading gains a column under the same condition that gives the rows their extra cell
    // below; if the two tests differed, the later columns would shift.
    if (descricoes.contains(c->Nome())) cabecalho.push_back(dm.GetDefinicao(c->Nome()).LinkLookupResultField());
  }
  linhas.push_back(cabecalho);
  // A cell the module words itself (the worker of a transaction, hours as time) as the grid shows it.
  auto* textos = dynamic_cast<fw::ITnTextosGrade*>(&dm);
  int linha = 0;
  // linha has to follow the cursor exactly: DisplayText reads the current row, while the
  // descriptions and the module's own texts are picked by number.
  for (ds.First(); !ds.Eof(); ds.Next(), ++linha) {
    std::vector<std::string> l;
    for (const auto* c : campos) {
      std::string texto;
      // The module's text is used only when TextoDaCelula returns true; otherwise the field's
      // display text is.
      l.push_back(UmaLinha(textos && textos->TextoDaCelula(linha, *c, texto) ? texto : c->DisplayText()));
      if (auto it = descricoes.find(c->Nome()); it != descricoes.end()) l.push_back(UmaLinha(it->second[linha]));
    }
    linhas.push_back(std::move(l));
  }
  EscreverAlinhadas(linhas, saida);
  saida << ds.RecordCount() << (ds.RecordCount() == 1 ? " registro\n" : " registros\n");
}

// The form's status labels, one a line: "[CAMPO] texto", then "(verde)" or
// "(vermelho)" for a coloured one.
void EscreverRotulos(const std::vector<fw::TnTextoRotulo>& rotulos, std::ostream& saida) {
  for (const fw::TnTextoRotulo& r : rotulos) {
    // A label with no text is left out, and black, the default colour, is not named.
    if (r.texto.empty()) continue;
    saida << '[' << r.campo << "] " << r.texto;
    if (r.cor != fw::TnCorStatus::Preto) saida << " (" << fw::LegendaCorStatus(r.cor) << ')';
    saida << '\n';
  }
}
namespace {

// "Entrada NOME (Legenda): valor", one a line; only those holding a value
// unless todas.
void EscreverEntradasLivres(fw::TnDMClientDataSet& dm, std::ostream& saida, bool todas) {
  for (const fw::TnEntradaLivre& e : fw::EntradasLivres(dm)) {
    // A hidden input is left out even when todas is set; todas only decides whether the empty ones
    // are shown.
    if (e.declaracao.oculta || (!todas && e.valor.empty())) continue;
    saida << kPrefixoEntradaLivre << e.declaracao.nome;
    if (!e.declaracao.legenda.empty()) saida << " (" << e.declaracao.legenda << ')';
    // An empty value leaves nothing after the colon, and the mark of a disabled input comes after
    // the value.
    saida << ':' << (e.valor.empty() ? "" : " " + UmaLinha(e.valor)) << (e.declaracao.habilitada ? "" : kEntradaDesabilitada)
          << '\n';
  }
}

// Each list that holds rows, as a table under its caption.
void EscreverListas(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  for (const fw::TnLinhasListaFormulario& l : fw::ListasFormulario(dm)) {
    if (l.linhas.empty()) continue;
    saida << "== " << (l.legenda.empty() ? l.nome : l.legenda) << " ==\n";
    // The captions become the first row, so they take part in the column widths; the count printed
    // below uses l.linhas and leaves them out.
    std::vector<std::vector<std::string>> linhas{l.legendas};
    for (const auto& linha : l.linhas) {
      std::vector<std::string> textos;
      for (const std::string& t : linha) textos.push_back(UmaLinha(t));
      linhas.push_back(std::move(textos));
    }
    EscreverAlinhadas(linhas, saida);
    saida << l.linhas.size() << (l.linhas.size() == 1 ? " registro\n" : " registros\n");
  }
}

// Which way each check-style tool button stands.
void EscreverBotoesAlternaveis(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  for (const fw::TnAction* a : fw::AcoesDoModulo(dm))
    if (a->Alternavel())
      saida << kPrefixoBotaoAlternavel << (a->Caption().empty() ? a->Nome() : a->Caption()) << ": "
            << (a->Checked() ? kBotaoPressionado : kBotaoSolto) << '\n';
}

}  // namespace

// A detail's totals cards (TnTotalizadoresCloud), once for each master row
// the shown rows belong to: "Totais (CODIGOEMPRESA=1 ...): Qtde Passes 44 · Valor Passes 198,00".
void EscreverTotaisDetalhe(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  const fw::TnTotalizadoresCloud* totais = fw::TotalizadoresCloud(dm.NomeClasse());
  // A class with no totals declared prints nothing.
  if (!totais) return;
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<std::string> vistos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    nlohmann::json argumentos = nlohmann::json::object();
    std::string rotulo;
    for (const std::string& chave : totais->chaves) {
      const fw::TnField& campo = ds.FieldByName(chave);
      // Each key is gathered twice: its value in the JSON arguments the totals are computed from,
      // and its display text in the label that identifies the master row.
      argumentos[chave] = fw::ValorJSON(campo.Valor());
      rotulo += (rotulo.empty() ? "" : " ") + chave + "=" + campo.DisplayText();
    }
    // Rows with the same label share one line, and their totals are computed once. Rows whose
    // CODIGOEMPRESA is 1, 1, 2 give two lines, in the order first met.
    if (std::find(vistos.begin(), vistos.end(), rotulo) != vistos.end()) continue;
    vistos.push_back(rotulo);
    std::string cartoes;
    for (const fw::TnTextoCartao& t : fw::TextosTotalizadores(dm, *totais, argumentos.dump()))
      cartoes += (cartoes.empty() ? "" : " · ") + t.caption + " " + t.texto;
    saida << "Totais (" << rotulo << "): " << cartoes << '\n';
  }
}

// tela has to be the address of the complete object, as dynamic_cast to const void* gives it; the
// address of a base part could differ and find no cards.
void EscreverCartoes(const void* tela, std::ostream& saida) {
  if (const fw::TnCartoesTela* c = fw::CartoesDaTela(tela))
    for (const std::string& linha : fw::DescreverCartoes(*c)) saida << linha << '\n';
}

// As the grid's export writes it (nExportacaoGrade_U.h), with the field
// names for captions and the values as they are stored; a lookup's
// description follows its code as in the table.
void EscreverCSV(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto visiveis = CamposVisiveis(dm);
  std::vector<fw::TnField*> campos;
  // Same choice of fields and same lookups as EscreverTabela, so both formats have the same
  // columns.
  for (const fw::TnField* c : visiveis) campos.push_back(&ds.FieldByName(c->Nome()));
  const auto descricoes = fw::DescricoesLookup(dm, campos, 0, ds.RecordCount());
  std::vector<TnColunaExportada> colunas;
  for (const fw::TnField* c : campos) {
    colunas.push_back({.titulo = c->Nome()});
    if (descricoes.contains(c->Nome())) colunas.push_back({.titulo = dm.GetDefinicao(c->Nome()).LinkLookupResultField()});
  }
  // The callback starts at the current row, so the cursor has to be put on the first one before
  // the export begins.
  ds.First();
  int linha = 0;
  ExportarCSV(saida, colunas, [&](std::vector<TnCelulaExportada>& celulas) {
    // Each call fills one row and moves on; false tells the exporter that the rows are over. The
    // list of cells is reused between calls and so is emptied first.
    if (ds.Eof()) return false;
    celulas.clear();
    for (const fw::TnField* c : campos) {
      const fw::TnValor v = c->Valor();
      // The stored value is written, not the display text, and a null becomes an empty cell.
      celulas.push_back({v.EhNulo() ? std::string() : v.ComoString(), std::nullopt});
      if (auto it = descricoes.find(c->Nome()); it != descricoes.end()) celulas.push_back({it->second[linha], std::nullopt});
    }
    // Cursor and counter move together, and only after the descriptions of this row were read.
    ds.Next();
    ++linha;
    return true;
  });
}

void EscreverJSON(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto campos = CamposVisiveis(dm);
  // Started as an array so that a dataset with no rows prints [] and not null.
  nlohmann::json linhas = nlohmann::json::array();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    nlohmann::json linha = nlohmann::json::object();
    // nlohmann::json keeps an object's keys sorted by name, so the order of the visible fields,
    // pinned ones first, does not show in the output. Lookup descriptions are not added.
    for (const auto* c : campos) linha[c->Nome()] = fw::ValorJSON(c->Valor());
    linhas.push_back(std::move(linha));
  }
  saida << linhas.dump(2) << '\n';
}

void EscreverPedidosAbertura(fw::TnDM& tela, std::ostream& saida) {
  if (const auto pedido = fw::RetirarPedidoProcesso(tela)) {
    // The action's first three characters are dropped to get the name the run command takes, as is
    // done after a grid tool.
    saida << "Processo: " << pedido->caption << "\n  tavirel run " << pedido->action.substr(3);
    for (const auto& [alias, texto] : pedido->parametros) saida << " --param " << alias << "=" << texto;
    saida << '\n';
  }
  EscreverPedidoCadastro(tela, saida);
  if (const auto endereco = fw::RetirarPedidoEndereco(tela)) saida << "Endereço: " << *endereco << '\n';
}

void EscreverPedidoCadastro(fw::TnDM& tela, std::ostream& saida) {
  if (const auto cadastro = fw::RetirarPedidoCadastro(tela)) {
    // A new record is typed by the insert, its key's values already given.
    if (cadastro->insercao) {
      saida << "Cadastro: " << cadastro->caption << "\n  tavirel insert " << cadastro->classe;
      for (const auto& [campo, valor] : cadastro->chave) saida << ' ' << campo << '=' << valor;
      saida << '\n';
      return;
    }
    saida << "Cadastro: " << cadastro->caption << "\n  tavirel show " << cadastro->classe;
    std::string filtro;
    // Joins the key into one condition: A with 1 and B with 2 give "A = 1 AND B = 2". With no key
    // the --where is left out altogether.
    for (const auto& [campo, valor] : cadastro->chave) filtro += (filtro.empty() ? "" : " AND ") + campo + " = " + valor;
    if (!filtro.empty()) saida << " --where \"" << filtro << "\"";
    saida << '\n';
    if (!cadastro->campoFoco.empty()) saida << "  Campo: " << cadastro->campoFoco << '\n';
  }
}

void EscreverLinhaEmEdicao(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  const fw::TnGrupoCampo* grupoAtual = nullptr;
  for (const fw::TnField* campo : CamposVisiveis(dm)) {
    const std::string texto = UmaLinha(campo->DisplayText());
    // Tested before the group, so a group whose fields are all empty prints no heading.
    if (texto.empty()) continue;
    // A group's heading above the first of its fields that holds a value.
    const fw::TnGrupoCampo* grupo = GrupoDoCampo(dm, *campo);
    // A heading is repeated when a field with a value from another group, or from none, was
    // printed in between; a skipped empty field does not cause that.
    if (grupo && !(grupoAtual && *grupoAtual == *grupo)) saida << TituloGrupoCampo(*grupo) << '\n';
    grupoAtual = grupo;
    saida << campo->Nome() << ": " << texto << '\n';
  }
  // Only the inputs that hold a value, as with the fields above; EscreverExtrasFormulario counts
  // on this and leaves the inputs out while the row is being edited.
  EscreverEntradasLivres(dm, saida, false);
}

void EscreverExtrasFormulario(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  EscreverCartoes(dynamic_cast<const void*>(&dm), saida);
  EscreverRotulos(fw::RotulosStatus(dm), saida);
  // A row being typed showed those holding a value already.
  if (!dm.nClientDataSet().EmEdicao()) EscreverEntradasLivres(dm, saida, true);
  EscreverListas(dm, saida);
  EscreverBotoesAlternaveis(dm, saida);
}

}  // namespace host
