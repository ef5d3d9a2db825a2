/*
 * Walks the datasets it is given and turns each row into one request, reads the reply, updates the
 * tracking table and tells the observers. The base class owns the loops and the order of the
 * steps, while the two derived classes supply the table, the JSON model and the texts through
 * virtual methods. Those methods read the dataset's current row, so they make sense only while the
 * cursor stands on the record being sent. FResponse and FNotificar are overwritten for each row,
 * so the notice must be built after the reply and delivered before the next row. Datasets and
 * observers are borrowed pointers that must outlive the calls.
 */
#include "nRuvTipoIntegracaoApiVex_U.h"

#include <algorithm>

#include "corvane/webservices/staff/nRuvCadastroVex_U.h"
#include "corvane/webservices/staff/nRuvRestRequestIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nVexAPIToken_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The members are filled by position: include, update, error. All are plain strings, so a swapped
// pair would still compile. Only the error text has a second "%s".
constexpr TnRuvTipoIntegracaoApiVex::TnTextosNotificacao kTextosAdmissao{
    "Admissão Exportada Com Sucesso %s", "Admissão Alterada Com Sucesso %s", "Erro ao Exportar Admissão: %s %s"};
constexpr TnRuvTipoIntegracaoApiVex::TnTextosNotificacao kTextosAfastamento{
    "Afastamento Exportado Com Sucesso %s", "Afastamento Alterado Com Sucesso %s",
    "Erro ao Exportar Afastamento: %s %s"};

// Fills the first "%s" with a and the next with b. The second search starts behind the inserted
// text, so a "%s" inside a name is not mistaken for a placeholder: "X %s %s" with a = "50%s"
// becomes "X 50%s %s", and the search resumes at 2 + 4 = 6 and finds the real one at 7. A model
// with one placeholder ignores b.
std::string Formatar(const char* modelo, const std::string& a, const std::string& b = {}) {
  std::string r = modelo;
  const auto p1 = r.find("%s");
  if (p1 != std::string::npos) r.replace(p1, 2, a);
  const auto p2 = r.find("%s", p1 == std::string::npos ? 0 : p1 + a.size());
  if (p2 != std::string::npos) r.replace(p2, 2, b);
  return r;
}

// A column the selection does not have and a null one both read as empty text, so a notice can be
// built from any row.
std::string TextoCampo(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoString() : std::string();
}

// Absent and null both give 0, which LimparDataEnvioRegistro takes as "no platform code".
std::int32_t InteiroCampo(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoInteger() : 0;
}

// Builds the body from the dataset's current row. The active flag is set before the row is read
// and the text is taken last, so the model knows which of the two bodies it is making.
template <class T>
std::string Json(bool ativo, const TnClientDataSet& ds) {
  auto modelo = TnRuvCadastroVex::New<T>();
  modelo->Ativar(ativo);
  modelo->FromDataSet(ds);
  return modelo->ToJson();
}

}  // namespace

// The resource names the path of the requests and the label in the notices. New passes cNone,
// which the derived constructors ignore in favour of their own kind.
TnRuvTipoIntegracaoApiVex::TnRuvTipoIntegracaoApiVex(TnCadastrosVex resource) : FResource(resource) {}

// A null observer is ignored. One added twice is stored twice and hears each notice twice.
ISubject& TnRuvTipoIntegracaoApiVex::AdicionarObserver(IObserver* observer) {
  if (observer) FListaObserver.push_back(observer);
  return *this;
}

// Removes every entry of that observer; one that was never added changes nothing.
ISubject& TnRuvTipoIntegracaoApiVex::RemoverObserver(IObserver* observer) {
  FListaObserver.erase(std::remove(FListaObserver.begin(), FListaObserver.end(), observer), FListaObserver.end());
  return *this;
}

void TnRuvTipoIntegracaoApiVex::NotificarObservers() {
  // The list is walked directly, so an observer must not add or remove observers from inside
  // Atualizar.
  for (IObserver* o : FListaObserver) o->Atualizar(FNotificar);
}

// The dataset is not copied, and the loops move its cursor. A null pointer turns IncluirRegistro
// into a no-op.
IInterfaceTipoIntegracaoApiVex& TnRuvTipoIntegracaoApiVex::SetDataSet(TnClientDataSet* dataSet) {
  FDataSet = dataSet;
  return *this;
}

IInterfaceTipoIntegracaoApiVex& TnRuvTipoIntegracaoApiVex::SetDataSetInativar(TnClientDataSet* dataSet) {
  FDataSetInativar = dataSet;
  return *this;
}

IInterfaceTipoIntegracaoApiVex& TnRuvTipoIntegracaoApiVex::SetObserver(IObserver* observer) {
  AdicionarObserver(observer);
  return *this;
}

void TnRuvTipoIntegracaoApiVex::GarantirToken() {
  if (tokenVerificado_) return;
  // Set before the look-up, so the stored token is read once for this object however many rows
  // follow.
  tokenVerificado_ = true;
  const TnValor guardado = PegarValorCampo("OPCAOSISTEMA", "TOKENVEX");
  // A blank value counts as no token, just as a null one does.
  if (guardado.EhNulo() || ApararEspacos(guardado.ComoString()).empty()) TnVexAPIToken().GetTokenAPI();
}

IInterfaceTipoIntegracaoApiVex& TnRuvTipoIntegracaoApiVex::IncluirRegistro() {
  if (!FDataSet) return *this;
  for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next()) {
    // The choice between PUT and POST is made by asking the tracking table at the moment of
    // sending, not from the row's STATUS, which dates from when the selection was opened.
    if (ExisteIntegracao())
      EnviarAlteracao();
    else
      EnviarInclusao();
    // Reached only when the send returned; an error that leaves EnviarInclusao skips the notice
    // and ends the loop.
    NotificarObservers();
  }
  return *this;
}

IInterfaceTipoIntegracaoApiVex& TnRuvTipoIntegracaoApiVex::InativarRegistro() {
  if (!FDataSetInativar) return *this;
  // This loop uses its own dataset and can run without an include selection.
  for (FDataSetInativar->First(); !FDataSetInativar->Eof(); FDataSetInativar->Next()) {
    EnviarInativacao();
    NotificarObservers();
  }
  return *this;
}

void TnRuvTipoIntegracaoApiVex::EnviarInclusao() {
  GarantirToken();
  TnRuvRestRequestIntegracaoApiVex request;
  const std::string resposta = request.Post(TnCadastrosEnum::GetName(FResource), PegarJsonInclusao());
  FResponse = TResponseVex::Ler(resposta);
  // Both conditions are needed, as GravarIntegracao reads the new code out of FData without
  // checking it.
  if (FResponse.FSuccess && FResponse.FData) GravarIntegracao();
  MontarNotificacao(*FDataSet, true);
}

// The try block also covers the token request and the tracking update, so an error in any of them
// is reported for this row and the loop goes on.
void TnRuvTipoIntegracaoApiVex::EnviarAlteracao() {
  try {
    GarantirToken();
    TnRuvRestRequestIntegracaoApiVex request;
    const std::int32_t codigo = InteiroCampo(*FDataSet, "CODIGOVEX");
    const std::string resposta =
        request.Put(TnCadastrosEnum::GetName(FResource) + "/" + std::to_string(codigo), PegarJsonInclusao());
    FResponse = TResponseVex::Ler(resposta);
    // Runs only for an accepted update. A refusal that arrives as a readable reply changes nothing
    // in the tracking row, not even its send date.
    if (FResponse.FSuccess) NovoManutencao()->SetCodigoVex(codigo).Ativar();
    MontarNotificacao(*FDataSet, false);
  } catch (const std::exception& e) {
    LimparDataEnvioRegistro();
    // The reply is replaced by an empty one carrying the error text, so nothing left from an
    // earlier row can turn this notice into a success.
    FResponse = TResponseVex();
    FResponse.FMessage = {e.what()};
    MontarNotificacao(*FDataSet, false);
  }
}

void TnRuvTipoIntegracaoApiVex::EnviarInativacao() {
  GarantirToken();
  TnRuvRestRequestIntegracaoApiVex request;
  const std::int32_t codigo = InteiroCampo(*FDataSetInativar, "CODIGOVEX");
  const std::string resposta =
      request.Put(TnCadastrosEnum::GetName(FResource) + "/" + std::to_string(codigo), PegarJsonInativacao());
  FResponse = TResponseVex::Ler(resposta);
  // The tracking row is deactivated only after the platform agrees; otherwise it stays active and
  // the next selection lists it again.
  if (FResponse.FSuccess) NovoManutencao()->SetCodigoVex(codigo).Inativar();
  MontarNotificacao(*FDataSetInativar, false);
}

void TnRuvTipoIntegracaoApiVex::LimparDataEnvioRegistro() {
  if (!FDataSet || FDataSet->IsEmpty()) return;
  // Works on whatever row FDataSet stands on, with no loop and no request. The inactivation
  // dataset is not considered.
  const std::int32_t codigo = InteiroCampo(*FDataSet, "CODIGOVEX");
  if (codigo > 0) NovoManutencao()->SetCodigoVex(codigo).LimparDataEnvio();
}

// Gives for example "Empresa 1 - Admissão <date> - ANA SOUZA". Null fields leave a gap and raise
// nothing.
std::string TnRuvTipoIntegracaoApiVex::PegarDescricaoRegistro(const TnClientDataSet& ds) {
  const char* tipo = FResource == TnCadastrosVex::cAfastamento ? kTipoIntegracaoAfastamento : kTipoIntegracaoAdmissao;
  return "Empresa " + TextoCampo(ds, "CODIGOEMPRESA") + " - " + tipo + " " + TextoCampo(ds, "DATAREGISTRO") + " - " +
         TextoCampo(ds, "NOMEFUNC");
}

void TnRuvTipoIntegracaoApiVex::MontarNotificacaoCom(const TnTextosNotificacao& textos, const TnClientDataSet& ds,
                                                      bool inclusao) {
  const std::string descricao = PegarDescricaoRegistro(ds);
  // Failure is tested first, so a refused include shows the platform's own lines and not the
  // missing-code text. A PUT reply without data is normal and reads as an update.
  if (!FResponse.FSuccess) {
    FNotificar = {TnStatusEnvio::sErro, Formatar(textos.erro, descricao, FResponse.Message())};
  } else if (inclusao && !FResponse.FData) {
    FNotificar = {TnStatusEnvio::sErro, Formatar(textos.erro, descricao, kMsgCodigoVexNaoRecebido)};
  } else {
    FNotificar = {TnStatusEnvio::sSucesso, Formatar(FResponse.FData ? textos.exportado : textos.alterado, descricao)};
  }
}

// ---------------------------------------------------------------- admissions

void TnRuvTipoIntegracaoAdmissaoApiVex::GravarIntegracao() {
  auto m = TnRuvManutencaoAdmissaoApiVex::New();
  // Called only after a successful reply with data, which makes the dereference valid.
  m->SetCodigoVex(FResponse.FData->FAdmissaoId);
  m->CodigoEmpresa = InteiroCampo(*FDataSet, "CODIGOEMPRESA");
  m->CodigoEstab = InteiroCampo(*FDataSet, "CODIGOESTAB");
  m->CodigoFuncContr = InteiroCampo(*FDataSet, "CODIGOFUNCCONTR");
  // A null admission date is passed on as an empty TnData.
  m->DataAdmissao = FDataSet->FieldByName("DATAADM").EhNulo() ? TnData() : FDataSet->FieldByName("DATAADM").ComoData();
  m->CpfFuncionario = TextoCampo(*FDataSet, "CPFFUNC");
  m->Incluir();
}

// Serves both POST and PUT, so an update sends the full record with the active flag on.
std::string TnRuvTipoIntegracaoAdmissaoApiVex::PegarJsonInclusao() { return Json<TAdmissaoVex>(true, *FDataSet); }

std::string TnRuvTipoIntegracaoAdmissaoApiVex::PegarJsonInativacao() {
  return Json<TAdmissaoVex>(false, *FDataSetInativar);
}

bool TnRuvTipoIntegracaoAdmissaoApiVex::ExisteIntegracao() {
  // These three columns must match the keys GravarIntegracao stores, or a record already sent
  // would be posted again.
  return PegarTemRegistro("ADMISSAOINTEGRACAOVEX", "CODIGOVEX",
                          "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOFUNCCONTR = :C",
                          {{"E", InteiroCampo(*FDataSet, "CODIGOEMPRESA")},
                           {"S", InteiroCampo(*FDataSet, "CODIGOESTAB")},
                           {"C", InteiroCampo(*FDataSet, "CODIGOFUNCCONTR")}});
}

void TnRuvTipoIntegracaoAdmissaoApiVex::MontarNotificacao(const TnClientDataSet& ds, bool inclusao) {
  MontarNotificacaoCom(kTextosAdmissao, ds, inclusao);
}

// The writer carries only its table; the caller must set the platform code before asking for a
// change.
std::unique_ptr<IManutencaoApiVex> TnRuvTipoIntegracaoAdmissaoApiVex::NovoManutencao() {
  return TnRuvManutencaoAdmissaoApiVex::New();
}

// ---------------------------------------------------------------- leaves

void TnRuvTipoIntegracaoAfastamentoApiVex::GravarIntegracao() {
  auto m = TnRuvManutencaoAfastamentoApiVex::New();
  m->SetCodigoVex(FResponse.FData->FAfastamentoId);
  m->CodigoEmpresa = InteiroCampo(*FDataSet, "CODIGOEMPRESA");
  m->CodigoEstab = InteiroCampo(*FDataSet, "CODIGOESTAB");
  m->CodigoFuncContr = InteiroCampo(*FDataSet, "CODIGOFUNCCONTR");
  // For a leave DATAREGISTRO is its start date and part of the tracking key, so it is read without
  // a null check, unlike DATAADM below.
  m->DataAfastamento = FDataSet->FieldByName("DATAREGISTRO").ComoData();
  m->Seq = InteiroCampo(*FDataSet, "SEQ");
  m->DataAdmissao = FDataSet->FieldByName("DATAADM").EhNulo() ? TnData() : FDataSet->FieldByName("DATAADM").ComoData();
  m->CpfFuncionario = TextoCampo(*FDataSet, "CPFFUNC");
  m->Incluir();
}

std::string TnRuvTipoIntegracaoAfastamentoApiVex::PegarJsonInclusao() {
  return Json<TnRuvAfastamentoVex>(true, *FDataSet);
}

// Reads the inactivation dataset, whose cursor EnviarInativacao is using, and never FDataSet.
std::string TnRuvTipoIntegracaoAfastamentoApiVex::PegarJsonInativacao() {
  return Json<TnRuvAfastamentoVex>(false, *FDataSetInativar);
}

bool TnRuvTipoIntegracaoAfastamentoApiVex::ExisteIntegracao() {
  // Date and sequence join the key because a contract may have many leaves: two on the same day
  // with SEQ 1 and 2 are separate records with separate codes.
  return PegarTemRegistro(
      "AFASTAMENTOINTEGRACAOVEX", "CODIGOVEX",
      "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOFUNCCONTR = :C AND DATAAFAST = :D AND SEQ = :Q",
      {{"E", InteiroCampo(*FDataSet, "CODIGOEMPRESA")},
       {"S", InteiroCampo(*FDataSet, "CODIGOESTAB")},
       {"C", InteiroCampo(*FDataSet, "CODIGOFUNCCONTR")},
       {"D", TnValor(FDataSet->FieldByName("DATAREGISTRO").ComoData())},
       {"Q", InteiroCampo(*FDataSet, "SEQ")}});
}

void TnRuvTipoIntegracaoAfastamentoApiVex::MontarNotificacao(const TnClientDataSet& ds, bool inclusao) {
  MontarNotificacaoCom(kTextosAfastamento, ds, inclusao);
}

std::unique_ptr<IManutencaoApiVex> TnRuvTipoIntegracaoAfastamentoApiVex::NovoManutencao() {
  return TnRuvManutencaoAfastamentoApiVex::New();
}

}  // namespace corvane
