/*
 * Copies financial tables with their events and services from one company to the active one, as a
 * parameter screen on top of TnDMPowerParam. ValidarDado refuses bad input and item conflicts
 * before anything is written; Executar then asks about replacement and hands the table codes to
 * DuplicarTabelas. Both steps get the codes from TabelasOrigem, so the checks and the copy use the
 * same selection rule. Table codes are kept as they are: only the company changes, and a
 * destination table with a copied code is deleted first.
 */
#include "nRuvDPDuplicarTabFinanc_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// The copy replaces financial tables: it keeps the registry's right.
constexpr TnFatosClasse kFatosDuplicarTabFinanc{.categoria = menu::kIntegracaoNegocioDuplicacao,
                                                .caption = "Duplicar Configuração Tabela Financeira",
                                                .ordem = 60,
                                                .direitoDe = "TnRuvDMTABELAFINANCEIRA"};


// Joins codes for an SQL IN list and for messages: {10, 20} gives "10, 20", with no comma at
// either end. An empty vector gives "", which callers read as "nothing found"; inside IN () it
// would be invalid SQL, so the table list must hold at least one code.
std::string ListaCodigos(const std::vector<int>& codigos) {
  std::string lista;
  for (int c : codigos) lista += (lista.empty() ? "" : ", ") + std::to_string(c);
  return lista;
}

// The items a destination table outside the copied ones holds that a copied
// origin table also holds: "Eventos 10, 12" / "Serviços 13101".
std::string ItensRepetidos(const char* tabelaItens, const char* coluna, int origem, int destino,
                           const std::string& codigos) {
  // D is the destination's row and O the origin's row with the same item. Destination tables whose
  // codes are being copied are left out, because their items are deleted before the insert. With
  // table 10 of company 5 holding event 60 and table 30 of company 7 holding it too, copying 10
  // gives "60".
  auto r = ExecutarSQL(std::string("SELECT DISTINCT D.") + coluna + " AS ITEM FROM " + tabelaItens + " D JOIN " +
                           tabelaItens + " O ON O." + coluna + " = D." + coluna +
                           " AND O.CODIGOEMPRESA = :ORIGEM AND O.CODIGOTABFINANC IN (" + codigos +
                           ") WHERE D.CODIGOEMPRESA = :DESTINO AND D.CODIGOTABFINANC NOT IN (" + codigos +
                           ") ORDER BY 1",
                       {{"ORIGEM", TnValor(origem)}, {"DESTINO", TnValor(destino)}});
  std::vector<int> itens;
  for (; !r->Eof(); r->Next()) itens.push_back(r->FieldByName("ITEM").ComoInteger());
  return ListaCodigos(itens);
}

}  // namespace

void TnruvDPDuplicarTabFinanc::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pEmpresaOrigem", "Cod. da empresa origem", {TnTipoCampo::Integer}).SetRequired(true);
  Params().AddItem("pCodTabFinancOrigem", "Cod. da configuração Origem", {TnTipoCampo::Integer});
}

int TnruvDPDuplicarTabFinanc::EmpresaOrigem() const { return CodigoDoTexto(GetControlValues("pEmpresaOrigem")); }
int TnruvDPDuplicarTabFinanc::TabelaOrigem() const { return CodigoDoTexto(GetControlValues("pCodTabFinancOrigem")); }
// The destination is no parameter of the screen: it is read from the host variable at each call,
// which is why the method can be static.
int TnruvDPDuplicarTabFinanc::EmpresaDestino() { return CodigoDoTexto(PegarValorExternalVar("gCodigoEmpresa")); }

std::vector<int> TnruvDPDuplicarTabFinanc::TabelasOrigem() const {
  std::string sql = "SELECT CODIGOTABFINANC FROM TABELAFINANCEIRA WHERE CODIGOEMPRESA = :ORIGEM";
  TnParametros valores{{"ORIGEM", TnValor(EmpresaOrigem())}};
  // The code is added as a filter and not returned directly, so a code the origin lacks gives an
  // empty list, which ValidarDado refuses.
  if (TabelaOrigem() > 0) {
    sql += " AND CODIGOTABFINANC = :TABELA";
    valores.Adicionar("TABELA", TnValor(TabelaOrigem()));
  }
  auto r = ExecutarSQL(sql + " ORDER BY CODIGOTABFINANC", valores);
  std::vector<int> tabelas;
  for (; !r->Eof(); r->Next()) tabelas.push_back(r->FieldByName("CODIGOTABFINANC").ComoInteger());
  return tabelas;
}

// The order matters: the company codes are checked before they reach a query, and the empty list
// is refused before it is turned into an IN list.
void TnruvDPDuplicarTabFinanc::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (EmpresaOrigem() <= 0) throw std::runtime_error(kMsgInformeEmpresaOrigem);
  if (EmpresaDestino() <= 0) throw std::runtime_error(kMsgEmpresaDestinoNaoIdentificada);
  // With equal companies the DELETE in DuplicarTabelas would remove the very rows its INSERT ...
  // SELECT reads next, and the tables would be lost.
  if (EmpresaOrigem() == EmpresaDestino()) throw std::runtime_error(kMsgOrigemIgualDestino);
  const std::vector<int> tabelas = TabelasOrigem();
  // An empty list has two causes, told apart by the filter: the code asked for does not exist, or
  // the company has no tables.
  if (tabelas.empty()) throw std::runtime_error(TabelaOrigem() > 0 ? kMsgOrigemSemTabelaInformada : kMsgOrigemSemTabelas);
  RecusarItensEmOutraTabela(tabelas);
}

// One pay item or service, one financial table of the company: the copy is
// refused before any change when it would break the rule.
void TnruvDPDuplicarTabFinanc::RecusarItensEmOutraTabela(const std::vector<int>& tabelas) const {
  const std::string codigos = ListaCodigos(tabelas);
  // Events and services live in separate tables with their own code columns, so each kind is
  // searched on its own and both are reported in one message.
  const std::string eventos =
      ItensRepetidos("TABELAFINANCEIRAEVENTO", "CODIGOEVENTO", EmpresaOrigem(), EmpresaDestino(), codigos);
  const std::string servicos =
      ItensRepetidos("TABELAFINANCEIRASERVICOTERC", "CODIGOSERVICO", EmpresaOrigem(), EmpresaDestino(), codigos);
  if (eventos.empty() && servicos.empty()) return;
  std::string itens;
  if (!eventos.empty()) itens += "Eventos " + eventos;
  // The std::string around the literal is needed: the conditional gives a plain char pointer, and
  // two pointers cannot be added. With both kinds the text reads "Eventos 60; Serviços 13101".
  if (!servicos.empty()) itens += (itens.empty() ? "" : "; ") + std::string("Serviços ") + servicos;
  throw std::runtime_error("A Empresa de Destino já possui em outra Tabela Financeira itens das tabelas copiadas (" +
                           itens + "). Regra: Um mesmo item não pode pertencer a mais de uma classificação.");
}

void TnruvDPDuplicarTabFinanc::Executar() {
  TnDMPowerParam::Executar();
  const std::vector<int> tabelas = TabelasOrigem();
  // The question is asked only when a copy would overwrite something. If the destination has
  // tables 20 and 30, copying 10 and 20 asks, while copying 10 alone goes straight on.
  const bool substitui = PegarTemRegistro(
      "TABELAFINANCEIRA", "CODIGOTABFINANC",
      "CODIGOEMPRESA = :DESTINO AND CODIGOTABFINANC IN (" + ListaCodigos(tabelas) + ")",
      {{"DESTINO", TnValor(EmpresaDestino())}});
  // The dialog returns the position of the chosen button, so 0 is "Sim". Other answers end the run
  // without an error, a change or the success message.
  if (substitui && nMessageDlg(kPerguntaSubstituirTabelas, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  DuplicarTabelas(tabelas);
  nMessageDlg(kMsgConfiguracaoDuplicada, TnTipoDialogo::Informacao, {"Ok"});
}

// Inside the run's transaction: items then tables deleted, tables then items
// inserted; any failure leaves the destination as it was.
void TnruvDPDuplicarTabFinanc::DuplicarTabelas(const std::vector<int>& tabelas) {
  const std::string codigos = ListaCodigos(tabelas);
  const TnParametros destino{{"DESTINO", TnValor(EmpresaDestino())}};
  // Limited to the copied codes, so the destination's other tables keep their rows. The table
  // itself comes last because the item rows refer to it by company and code.
  for (const char* tabela : {"TABELAFINANCEIRAEVENTO", "TABELAFINANCEIRASERVICOTERC", "TABELAFINANCEIRA"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = :DESTINO AND CODIGOTABFINANC IN (" +
                          codigos + ")",
                      destino);
  const TnParametros empresas{{"DESTINO", TnValor(EmpresaDestino())}, {"ORIGEM", TnValor(EmpresaOrigem())}};
  const std::string condicao = " WHERE CODIGOEMPRESA = :ORIGEM AND CODIGOTABFINANC IN (" + codigos + ")";
  // :DESTINO takes the place of the company column while the WHERE reads the origin; the code is
  // selected unchanged, so the item rows inserted below match their table.
  ExecutarSQLDireto("INSERT INTO TABELAFINANCEIRA (CODIGOEMPRESA, CODIGOTABFINANC, DESCTABELAFINANCEIRA) "
                    "SELECT :DESTINO, CODIGOTABFINANC, DESCTABELAFINANCEIRA FROM TABELAFINANCEIRA" + condicao,
                    empresas);
  ExecutarSQLDireto("INSERT INTO TABELAFINANCEIRAEVENTO (CODIGOEMPRESA, CODIGOTABFINANC, CODIGOEVENTO, SINALEVENTO) "
                    "SELECT :DESTINO, CODIGOTABFINANC, CODIGOEVENTO, SINALEVENTO FROM TABELAFINANCEIRAEVENTO" + condicao,
                    empresas);
  ExecutarSQLDireto("INSERT INTO TABELAFINANCEIRASERVICOTERC (CODIGOEMPRESA, CODIGOTABFINANC, CODIGOSERVICO, "
                    "SINALEVENTO) SELECT :DESTINO, CODIGOTABFINANC, CODIGOSERVICO, SINALEVENTO "
                    "FROM TABELAFINANCEIRASERVICOTERC" + condicao,
                    empresas);
}

}  // namespace corvane

namespace nRuvDPDuplicarTabFinanc_U {
namespace {
// Ties the class to its menu facts. The enclosing namespace carries the unit's name, so another
// unit can have its own kUnidade.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPDuplicarTabFinanc>(corvane::kFatosDuplicarTabFinanc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDuplicarTabFinanc_U
