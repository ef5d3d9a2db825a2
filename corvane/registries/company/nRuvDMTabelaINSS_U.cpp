#include "nRuvDMTabelaINSS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTabelaINSS{.categoria = menu::kValoresINSS,
                                         .caption = "Tabela de INSS",
                                         .ordem = 20,
                                         .tabela = "TABELAINSS",
                                         .sql = "SELECT T.* FROM TABELAINSS T ORDER BY T.CODIGOTABINSS"};
constexpr TnFatosClasse kFatosConsultaTabelaINSS =
    ConsultaDe(kFatosTabelaINSS, {.categoria = menu::kConsultaImpostos,
                                  .caption = "Tabela de INSS",
                                  .ordem = 20,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .sql = "SELECT T.CODIGOTABINSS, T.DESCRTABINSS, T.CATEGORIACONTRIBUINTE "
                                         "FROM TABELAINSS T ORDER BY T.CODIGOTABINSS"});
}  // namespace

void ExcluirDependentesTabelaINSS(const TnValor& codigoTabINSS, const TnValor& dataInicial) {
  std::string condicao = " WHERE CODIGOTABINSS = :C";
  TnParametros p{{"C", codigoTabINSS}};
  if (!dataInicial.EhNulo()) {
    condicao += " AND DATAINICIAL = :D";
    p.Adicionar("D", dataInicial);
  }
  ExecutarSQLDireto("DELETE FROM FAIXAINSS" + condicao, p);
  ExecutarSQLDireto("DELETE FROM FAIXASALFAM" + condicao, p);
  if (dataInicial.EhNulo()) ExecutarSQLDireto("DELETE FROM TABELAINSSPER" + condicao, p);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMTabelaINSS::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ConfirmarExclusao();
}

void TnRuvDMTabelaINSS::ConfirmarExclusao() {
  if (Importacao()) return;
  if (nMessageDlg(kMsgExcluirTabelaINSS, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) == 1) Abort();
}

// The warning promises the table's data go with it: periods and brackets
// are deleted in the same transaction, so none is left without its table.
void TnRuvDMTabelaINSS::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ExcluirDependentesTabelaINSS(PegarValorDelta(delta, "CODIGOTABINSS"));
}

void TnRuvDCTabelaINSS::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRTABINSS");
}

}  // namespace corvane

namespace nRuvDMTabelaINSS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTabelaINSS>(corvane::kFatosTabelaINSS),
                                   fw::Classe<corvane::TnRuvDCTabelaINSS>(corvane::kFatosConsultaTabelaINSS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaINSS_U
