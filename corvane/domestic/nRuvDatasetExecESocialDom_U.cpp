/*
 * Binds values to the fixed statements that insert and update EXECESOCIALDOM rows, and runs them.
 * Each Campos list ties a placeholder name to the record member holding its handle and to a column
 * type. The matching writer hands Executar a callback that receives the record and sets values
 * through those handles. The two writers that take only optional arguments also override Validar,
 * where a missing value is refused. A parameter therefore has to agree in its record, its Campos
 * list, the header's kSql and the callback.
 */
#include "nRuvDatasetExecESocialDom_U.h"

#include "platform/framework/values/nTextoColuna_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr std::size_t kTamanhoObservacaoExec = 500;  // EXECESOCIALDOM.OBSERVACAO
}  // namespace

namespace {

// The test is on presence, not on the value: an optional holding 0 or an empty text is bound as
// that value, and nullopt becomes a null. The null needs the column type passed in, since a
// nullopt has no value to show one.
template <class T>
void DefinirOuNulo(TnParamSQL& param, const std::optional<T>& valor, TnTipoCampo tipo) {
  if (valor)
    param.DefinirValor(TnValor(*valor));
  else
    TnSQLDataSetMapBase::Nulo(param, tipo);
}

}  // namespace

// ---------------------------------------------------------------- parameter records

std::vector<TnCampoParam<TnRuvParExecEsocialDomCodApi>> TnRuvParExecEsocialDomCodApi::Campos() {
  using R = TnRuvParExecEsocialDomCodApi;
  return {{"PCODIGOAPI", &R::PCODIGOAPI, TnTipoCampo::Integer},
          {"PCODEXECESOCIALDOM", &R::PCODEXECESOCIALDOM, TnTipoCampo::Integer}};
}

std::vector<TnCampoParam<TnRuvParExecEsocialDomMensagem>> TnRuvParExecEsocialDomMensagem::Campos() {
  using R = TnRuvParExecEsocialDomMensagem;
  // The key comes first here but last in the UPDATE, so an entry is paired with its placeholder by
  // name (the text without the colon), not by position.
  return {{"PCODEXECESOCIALDOM", &R::PCODEXECESOCIALDOM, TnTipoCampo::Integer},
          {"POBSERVACAO", &R::POBSERVACAO, TnTipoCampo::String},
          {"PDTHROBSERVACAO", &R::PDTHROBSERVACAO, TnTipoCampo::TimeStamp}};
}

std::vector<TnCampoParam<TnRuvAtualizaConcluidoComIntervDomesticas>>
TnRuvAtualizaConcluidoComIntervDomesticas::Campos() {
  using R = TnRuvAtualizaConcluidoComIntervDomesticas;
  return {{"PCODEXECESOCIALDOM", &R::PCODEXECESOCIALDOM, TnTipoCampo::Integer},
          {"PCODIGOEMPRESA", &R::PCODIGOEMPRESA, TnTipoCampo::Integer},
          {"PSTATUS", &R::PSTATUS, TnTipoCampo::Integer},
          {"POBSERVACAO", &R::POBSERVACAO, TnTipoCampo::String},
          {"PDTHROBSERVACAO", &R::PDTHROBSERVACAO, TnTipoCampo::TimeStamp}};
}

std::vector<TnCampoParam<TnRuvParUpdateStatusDomesticas>> TnRuvParUpdateStatusDomesticas::Campos() {
  using R = TnRuvParUpdateStatusDomesticas;
  return {{"PCODIGOAPI", &R::PCODIGOAPI, TnTipoCampo::Integer}, {"PSTATUS", &R::PSTATUS, TnTipoCampo::Integer}};
}

std::vector<TnCampoParam<TnRuvParExecEsocialDomObservacao>> TnRuvParExecEsocialDomObservacao::Campos() {
  return {{"PCODEXECESOCIALDOM", &TnRuvParExecEsocialDomObservacao::PCODEXECESOCIALDOM, TnTipoCampo::Integer}};
}

std::vector<TnCampoParam<TnRuvParExecEsocialDom>> TnRuvParExecEsocialDom::Campos() {
  using R = TnRuvParExecEsocialDom;
  // Eleven entries for the eleven columns of the INSERT. Another column needs a member, an entry
  // here, its column and placeholder in kSql, and a value in Inserir.
  return {{"PCODEXECESOCIALDOM", &R::PCODEXECESOCIALDOM, TnTipoCampo::Integer},
          {"PCODIGOEMPRESA", &R::PCODIGOEMPRESA, TnTipoCampo::Integer},
          {"PCOMPETENCIA", &R::PCOMPETENCIA, TnTipoCampo::TimeStamp},
          {"PCODIGOFUNCCONTR", &R::PCODIGOFUNCCONTR, TnTipoCampo::Integer},
          {"PNOMEFUNC", &R::PNOMEFUNC, TnTipoCampo::String},
          {"PTIPOAPURACAO", &R::PTIPOAPURACAO, TnTipoCampo::Integer},
          {"PEVENTOESOCIAL", &R::PEVENTOESOCIAL, TnTipoCampo::String},
          {"PSTATUS", &R::PSTATUS, TnTipoCampo::Integer},
          {"PDTHROBSERVACAO", &R::PDTHROBSERVACAO, TnTipoCampo::TimeStamp},
          {"POBSERVACAO", &R::POBSERVACAO, TnTipoCampo::String},
          {"PCODIGOAPI", &R::PCODIGOAPI, TnTipoCampo::Integer}};
}

// ---------------------------------------------------------------- writers

std::int64_t TnRuvDatasetExecESocialDomCodApi::AtualizarCodigoApi(int ACodExecESocialDom, int ACodigoApi) {
  // Two values are enough because STATUS = 1 is a literal in the statement: storing the queue code
  // and moving the status happen in one UPDATE.
  return Executar([&](TnRuvParExecEsocialDomCodApi& p) {
    p.PCODIGOAPI->DefinirValor(ACodigoApi);
    p.PCODEXECESOCIALDOM->DefinirValor(ACodExecESocialDom);
  });
}

std::int64_t TnRuvDatasetExecESocialDomMensagem::AtualizarMensagem(int ACodExecESocialDom,
                                                                   const std::string& AMensagem) {
  return Executar([&](TnRuvParExecEsocialDomMensagem& p) {
    p.PCODEXECESOCIALDOM->DefinirValor(ACodExecESocialDom);
    // The time is the application's clock at the moment of binding, not the database's, and it
    // replaces the stamp of an earlier observation.
    p.PDTHROBSERVACAO->DefinirValor(TnDataHora::Agora());
    // A long reply of the queue is cut to the column.
    p.POBSERVACAO->DefinirValor(CortarCaracteresUTF8(AMensagem, kTamanhoObservacaoExec));
  });
}

std::int64_t TnRuvDatasetAtualizaConcluidoIntervencaoDomesticas::Atualizar(
    std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa, std::optional<std::string> AObservacao,
    std::optional<TnDataHora> ADtHrObservacao, std::optional<int> AStatus) {
  // Nulls are bound rather than rejected here, so that Validar sees the whole record and the
  // refusal can name the parameter.
  return Executar([&](TnRuvAtualizaConcluidoComIntervDomesticas& p) {
    DefinirOuNulo(*p.PCODEXECESOCIALDOM, ACodExecESocialDom, TnTipoCampo::Integer);
    DefinirOuNulo(*p.PCODIGOEMPRESA, ACodigoEmpresa, TnTipoCampo::Integer);
    DefinirOuNulo(*p.POBSERVACAO, AObservacao, TnTipoCampo::String);
    DefinirOuNulo(*p.PDTHROBSERVACAO, ADtHrObservacao, TnTipoCampo::TimeStamp);
    DefinirOuNulo(*p.PSTATUS, AStatus, TnTipoCampo::Integer);
  });
}

bool TnRuvDatasetAtualizaConcluidoIntervencaoDomesticas::Validar(const TnRuvAtualizaConcluidoComIntervDomesticas& p) {
  // Without this check a null key would fail quietly, since in SQL a comparison with NULL matches
  // no row, and a null status or observation would overwrite the stored one. A null is refused
  // inside the call, so reaching the return means that all five passed.
  VerificarParametrosNulos({p.PCODEXECESOCIALDOM, p.PCODIGOEMPRESA, p.PSTATUS, p.POBSERVACAO, p.PDTHROBSERVACAO});
  return true;
}

std::int64_t TnRuvDatasetAtualizaReagendarDomesticas::Atualizar(std::optional<int> ACodExecESocialDom,
                                                                std::optional<int> ACodigoEmpresa,
                                                                std::optional<int> AStatus) {
  // Shares the record of the concluding writer but binds three of its members; the observation and
  // its date in the row stay as they were.
  return Executar([&](TnRuvAtualizaConcluidoComIntervDomesticas& p) {
    DefinirOuNulo(*p.PCODEXECESOCIALDOM, ACodExecESocialDom, TnTipoCampo::Integer);
    DefinirOuNulo(*p.PCODIGOEMPRESA, ACodigoEmpresa, TnTipoCampo::Integer);
    DefinirOuNulo(*p.PSTATUS, AStatus, TnTipoCampo::Integer);
  });
}

bool TnRuvDatasetAtualizaReagendarDomesticas::Validar(const TnRuvAtualizaConcluidoComIntervDomesticas& p) {
  // POBSERVACAO and PDTHROBSERVACAO are left out because this writer does not bind them.
  VerificarParametrosNulos({p.PCODEXECESOCIALDOM, p.PCODIGOEMPRESA, p.PSTATUS});
  return true;
}

std::int64_t TnRuvDatasetUpdateStatusDomesticas::AtualizarStatus(int ACodigoApi, int AStatus) {
  // The filter is the queue code, not the row's key: with three entries under code 1234, all three
  // get AStatus and the count is 3.
  return Executar([&](TnRuvParUpdateStatusDomesticas& p) {
    p.PCODIGOAPI->DefinirValor(ACodigoApi);
    p.PSTATUS->DefinirValor(AStatus);
  });
}

std::int64_t TnRuvDatasetExecESocialDomObservacao::AtualizaObservacao(int ACodExecESocialDom) {
  return Executar(
      [&](TnRuvParExecEsocialDomObservacao& p) { p.PCODEXECESOCIALDOM->DefinirValor(ACodExecESocialDom); });
}

std::int64_t TnRuvDatasetExecESocialDom::Inserir(int ACodExecESocialDom, int ACodigoEmpresa, TnDataHora ACompetencia,
                                                 int ACodigoFuncContr, const std::string& ANomeFunc,
                                                 int ATipoApuracao, const std::string& AEventoESocial, int AStatus,
                                                 std::optional<TnDataHora> ADtHrObservacao,
                                                 const std::string& AObservacao, int ACodigoApi) {
  // The caller supplies the key; none is generated here. An ACodigoApi of 0 is stored as 0, not as
  // null, and of the eleven values only the observation's date can be null.
  return Executar([&](TnRuvParExecEsocialDom& p) {
    p.PCODEXECESOCIALDOM->DefinirValor(ACodExecESocialDom);
    p.PCODIGOEMPRESA->DefinirValor(ACodigoEmpresa);
    p.PCOMPETENCIA->DefinirValor(ACompetencia);
    p.PCODIGOFUNCCONTR->DefinirValor(ACodigoFuncContr);
    p.PNOMEFUNC->DefinirValor(ANomeFunc);
    p.PTIPOAPURACAO->DefinirValor(ATipoApuracao);
    p.PEVENTOESOCIAL->DefinirValor(AEventoESocial);
    p.PSTATUS->DefinirValor(AStatus);
    DefinirOuNulo(*p.PDTHROBSERVACAO, ADtHrObservacao, TnTipoCampo::TimeStamp);
    p.POBSERVACAO->DefinirValor(AObservacao);
    p.PCODIGOAPI->DefinirValor(ACodigoApi);
  });
}

}  // namespace corvane
