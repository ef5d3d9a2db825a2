/*
 * Maintains the INSS tables, offers them as a lookup and removes what hangs below a table or a
 * period. A delete is first confirmed by the user, then the provider hook clears periods and
 * brackets before the table's own row goes. The hook in the period module calls the same helper
 * with a date, which narrows it to one period.
 */
#include "nRuvDMTabelaINSS_U.h"

#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"
#include "nRegistroClasse_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {
constexpr const char* kSQL = "SELECT T.* FROM TABELAINSS T ORDER BY T.CODIGOTABINSS";
constexpr const char* kSQLConsulta =
    "SELECT T.CODIGOTABINSS, T.DESCRTABINSS, T.CATEGORIACONTRIBUINTE FROM TABELAINSS T ORDER BY T.CODIGOTABINSS";
}  // namespace

void ExcluirDependentesTabelaINSS(const TnValor& codigoTabINSS, const TnValor& dataInicial) {
  std::string condicao = " WHERE CODIGOTABINSS = :C";
  TnParametros p{{"C", codigoTabINSS}};
  // Condition and parameters must grow together. Table 3 with a date reaches only that period's
  // brackets; table 3 without one reaches all its brackets and then its periods.
  if (!dataInicial.EhNulo()) {
    condicao += " AND DATAINICIAL = :D";
    p.Adicionar("D", dataInicial);
  }
  // Brackets go before periods, so at no point is a bracket left whose period is already gone.
  ExecutarSQLDireto("DELETE FROM FAIXAINSS" + condicao, p);
  ExecutarSQLDireto("DELETE FROM FAIXASALFAM" + condicao, p);
  // With a date given, the period row is the one the provider is deleting, so it is left to the
  // provider.
  if (dataInicial.EhNulo()) ExecutarSQLDireto("DELETE FROM TABELAINSSPER" + condicao, p);
}

void TnRuvDMTabelaINSS::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMTabelaINSS", {kCategoriaValoresINSS, "Tabela de INSS", 20}, executar, rodando);
}

std::string TnRuvDMTabelaINSS::TextoSQL() const { return kSQL; }

void TnRuvDMTabelaINSS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The limits 1 and 9999 are repeated in the constraint set by ConfigurarCampo; change both
  // together.
  GetDefinicao("CODIGOTABINSS").SetAutoIncrementar({true, 1, 9999});
  nClientDataSet().BeforeDelete += [this](TnClientDataSet&) { ConfirmarExclusao(); };
  // The warning promises the table's data go with it: periods and brackets
  // are deleted in the same transaction, so none is left without its table.
  nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind, bool&) {
    if (kind == TnUpdateKind::ukDelete) ExcluirDependentesTabelaINSS(PegarValorDelta(delta, "CODIGOTABINSS"));
  };
}

void TnRuvDMTabelaINSS::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  // A null field means all fields, so the constraint is set then too; a named field other than the
  // code needs nothing. ConfigurarAutoValor follows the same convention.
  if (campo && !IguaisSemCaixa(campo->Nome(), "CODIGOTABINSS")) return;
  TnField& codigo = nClientDataSet().FieldByName("CODIGOTABINSS");
  codigo.CustomConstraint = "CODIGOTABINSS >= 1 AND CODIGOTABINSS <= 9999";
  codigo.ConstraintErrorMessage = kMsgCodigoTabINSSInvalido;
}

void TnRuvDMTabelaINSS::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // The default is built from text, so it does not pass through a binary floating-point value.
  if (!campo || IguaisSemCaixa(campo->Nome(), "VALORMINRECOL"))
    nClientDataSet().FieldByName("VALORMINRECOL").DefinirValor(TnDecimal::DeTexto("10.00"));
}

void TnRuvDMTabelaINSS::ConfirmarExclusao() {
  // An import runs without the question, so its deletes go ahead unasked.
  if (Importacao()) return;
  // The result is a position in the button list counted from 0, so 1 is Cancelar. Reordering the
  // buttons would turn the answer round.
  if (nMessageDlg(kMsgExcluirTabelaINSS, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) == 1) Abort();
}

void TnRuvDCTabelaINSS::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCTabelaINSS",
                        {kCategoriaConsultaImpostos, "Tabela de INSS", 20, TnDireitoAction::NaoControlado}, executar,
                        rodando);
}

std::string TnRuvDCTabelaINSS::TextoSQL() const { return kSQLConsulta; }

void TnRuvDCTabelaINSS::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
  // Sorts on the description, which kSQLConsulta must therefore keep in its column list.
  nClientDataSet().AddIndex("Descrição", "DESCRTABINSS");
}

}  // namespace fw

namespace nRuvDMTabelaINSS_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTabelaINSS> kMeta("TnRuvDMTabelaINSS");
const fw::TnMetaClasseDe<fw::TnRuvDCTabelaINSS> kMetaConsulta("TnRuvDCTabelaINSS");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMTabelaINSS_U
