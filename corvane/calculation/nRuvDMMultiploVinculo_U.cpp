#include "nRuvDMMultiploVinculo_U.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilMultiplosVinculos_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- statements

namespace {
constexpr const char* kTextoMultiploVinculoFuncDel =
    "DELETE FROM MULTIPLOVINCULOFUNC WHERE TIPOMULTVINCULO = :pTipoMultVinculo AND INSCRFEDERAL = :pCPF";
constexpr const char* kTextoMultiploVinculoTercDel =
    "DELETE FROM MULTIPLOVINCULOTERC WHERE TIPOMULTVINCULO = :pTipoMultVinculo AND INSCRFEDERAL = :pCPF";
constexpr const char* kTextoMultiploVincForaTavirelDel =
    "DELETE FROM MULTIPLOVINCFORATAVIREL WHERE TIPOMULTVINCULO = :pTipoMultVinculo AND INSCRFEDERAL = :pCPF";
constexpr const char* kTextoMultVincForaTavirelBaseDel =
    "DELETE FROM MULTVINCFORATAVIRELBASE WHERE TIPOMULTVINCULO = :pTipoMultVinculo AND INSCRFEDERAL = :pCPF";

// The bases first: each table's rows hang on the one after it.
constexpr const char* kExclusoesDaPessoa[] = {kSQLMultVincForaTavirelBaseDel, kSQLMultiploVincForaTavirelDel,
                                              kSQLMultiploVinculoTercDel, kSQLMultiploVinculoFuncDel};

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosMultiploVinculo{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMultiploVinculo,
    .ordem = 80,
    .tabela = "MULTIPLOVINCULO",
    .sql = "SELECT T.* FROM MULTIPLOVINCULO T ORDER BY T.TIPOMULTVINCULO, T.INSCRFEDERAL"};

constexpr TnFatosClasse kFatosConsultaMultiploVinculo = ConsultaDe(
    kFatosMultiploVinculo,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionMultiploVinculo,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT CAST(1 AS SMALLINT) AS TIPOMULTVINCULO, CAST(P.NOMEFUNC AS VARCHAR(100)) AS NOMEFUNCTERC, "
            "CAST(P.CPFFUNC AS VARCHAR(18)) AS INSCRFEDERAL FROM FUNCPESSOA P WHERE EXISTS (SELECT 1 FROM "
            "MULTIPLOVINCULO M WHERE M.TIPOMULTVINCULO = 1 AND M.INSCRFEDERAL = P.CPFFUNC) "
            "UNION SELECT CAST(2 AS SMALLINT), CAST(T.NOMETERC AS VARCHAR(100)), CAST(T.CPFTERC AS VARCHAR(18)) "
            "FROM TERCEIRO T WHERE EXISTS (SELECT 1 FROM MULTIPLOVINCULO M WHERE M.TIPOMULTVINCULO = 2 AND "
            "M.INSCRFEDERAL = T.CPFTERC) ORDER BY 1, 3"});

constexpr TnFatosClasse kFatosMultVinculoInscFederal = ConsultaDe(
    kFatosMultiploVinculo,
    {.categoria = menu::kConsultaCalculoFolha,
     .caption = kCaptionMultVinculoInscFederal,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT CAST(1 AS SMALLINT) AS TIPOMULTVINCULO, CAST(P.NOMEFUNC AS VARCHAR(100)) AS NOMEFUNCTERC, "
            "CAST(P.CPFFUNC AS VARCHAR(18)) AS INSCRFEDERAL FROM FUNCPESSOA P "
            "UNION SELECT CAST(2 AS SMALLINT), CAST(T.NOMETERC AS VARCHAR(100)), CAST(T.CPFTERC AS VARCHAR(18)) "
            "FROM TERCEIRO T WHERE T.MULTVINCTERC <> '0' ORDER BY 1, 3"});

TnParametros ParametrosPessoa(const TnValor& tipo, const TnValor& cpf) {
  TnParametros p;
  p.Tipado("pTipoMultVinculo", tipo, TnTipoCampo::SmallInt).Tipado("pCPF", cpf, TnTipoCampo::String);
  return p;
}

}  // namespace

// ---------------------------------------------------------------- the person's screen

void TnruvDMMultiploVinculo::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseMultiploVinculoFunc, kChaveMultiploVinculo, kChaveMultiploVinculo, "", "Funcionário"});
  AddInfoDetalhe({kClasseMultiploVinculoTerc, kChaveMultiploVinculo, kChaveMultiploVinculo, "", "Terceiro"});
  AddInfoDetalhe({kClasseMultiploVinculoForaTavirel, kChaveMultiploVinculo, kChaveMultiploVinculo, "",
                  "Contratos Fora do Tavirel"});
}

void TnruvDMMultiploVinculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CriarToolButton(ActionsDataSet(), kBotaoRegrasMultiploVinculo, kCaptionRegrasMultiploVinculo,
                  {.imageIndex = 366, .shortCut = "F6", .onExecute = [this](TnAction&) { MostrarRegrasEConceitos(); }});
}

// The page lies outside the system: its address is the installation's, and
// the person opens it in the browser.
void TnruvDMMultiploVinculo::MostrarRegrasEConceitos() {
  const char* endereco = std::getenv(kConfigRegrasMultiploVinculo);
  if (!endereco || ApararEspacos(endereco).empty()) {
    nMessageDlg(kMsgRegrasMultiploVinculoSemEndereco, TnTipoDialogo::Informacao, {"Ok"});
    return;
  }
  nMessageDlg(std::string(kCaptionRegrasMultiploVinculo) + ": " + std::string(ApararEspacos(endereco)),
              TnTipoDialogo::Informacao, {"Ok"});
}

// Tab state: a worker's links may be inside contracts and third-party
// contracts, a third party's only the latter; the outside contracts always
// show. The web executable keeps every tab.
bool TnruvDMMultiploVinculo::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!TnDMClientDataSet::DetalheVisivel(info)) return false;
  if (EhHttpExe()) return true;
  const bool func = IguaisSemCaixa(info.classe, kClasseMultiploVinculoFunc);
  const bool terc = IguaisSemCaixa(info.classe, kClasseMultiploVinculoTerc);
  if (!func && !terc) return true;
  const TnClientDataSet& ds = nClientDataSet();
  const int tipo = ds.Active() ? InteiroOuZero(ds.FieldByName("TIPOMULTVINCULO")) : 0;
  if (tipo == kMultVinculoFuncionario) return true;
  if (tipo == kMultVinculoTerceiro) return terc;
  return false;
}

// ---------------------------------------------------------------- checks

void TnruvDMMultiploVinculo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTerceiroJaFuncionario();
}

// A CPF recorded as a worker is not recorded again as a third party.
void TnruvDMMultiploVinculo::ChecarTerceiroJaFuncionario() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& tipo = ds.FieldByName("TIPOMULTVINCULO");
  if (InteiroOuZero(tipo) != kMultVinculoTerceiro) return;
  TnParametros p = ParametrosPessoa(tipo.Valor(), ds.FieldByName("INSCRFEDERAL").Valor());
  if (PegarTemRegistro("MULTIPLOVINCULO", "INSCRFEDERAL",
                       "TIPOMULTVINCULO <> :pTipoMultVinculo AND INSCRFEDERAL = :pCPF", p))
    throw std::runtime_error(kMsgJaExisteVinculoFuncionario);
}

// ---------------------------------------------------------------- deleting

void TnruvDMMultiploVinculo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  verificarPendenciasAntesDeletar_ = true;
  if (!Importacao() &&
      nMessageDlg(kMsgExcluirMultiploVinculo, EhCloud() ? TnTipoDialogo::Confirmacao : TnTipoDialogo::Aviso,
                  {"Sim", "Não"}) != 0)
    Abort();
  verificarPendenciasAntesDeletar_ = false;
  const TnClientDataSet& ds = nClientDataSet();
  payroll::TnTabMultVinculo tab;
  tab.Parametros()
      .SetTipoMultVinculo(InteiroOuZero(ds.FieldByName("TIPOMULTVINCULO")))
      .SetCPF(ds.FieldByName("INSCRFEDERAL").ComoString())
      .SetVerificarPendenciasAntesDeletar(verificarPendenciasAntesDeletar_);
  tab.Deletar();
}

// The person's rows of every detail go with the master row, in the save's
// transaction: a failed deletion keeps them all.
void TnruvDMMultiploVinculo::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (aplicado || kind != TnUpdateKind::ukDelete) return;
  ExcluirVinculosDaPessoa(delta);
}

void TnruvDMMultiploVinculo::ExcluirVinculosDaPessoa(const TnDelta& delta) {
  const TnValor tipo = PegarValorDelta(delta, "TIPOMULTVINCULO");
  const TnValor cpf = PegarValorDelta(delta, "INSCRFEDERAL");
  const TnParametros p = ParametrosPessoa(tipo, cpf);
  for (const char* sql : kExclusoesDaPessoa) ExecutarSQLDireto(sql, p);
  pessoasExcluidas_.emplace_back(tipo.EhNulo() ? 0 : tipo.ComoInteger(), cpf.ComoString());
}

void TnruvDMMultiploVinculo::Gravar() {
  pessoasExcluidas_.clear();
  try {
    TnDMClientDataSet::Gravar();
  } catch (...) {
    pessoasExcluidas_.clear();
    throw;
  }
  pessoasExcluidas_.clear();
}

bool TnruvDMMultiploVinculo::PessoaExcluida(int tipoMultVinculo, const std::string& cpf) const {
  return std::find(pessoasExcluidas_.begin(), pessoasExcluidas_.end(), std::make_pair(tipoMultVinculo, cpf)) !=
         pessoasExcluidas_.end();
}

bool LinhaDePessoaExcluida(const TnDMClientDataSet& detalhe, const TnDelta& delta) {
  const TnValor tipo = PegarValorDelta(delta, "TIPOMULTVINCULO");
  const TnValor cpf = PegarValorDelta(delta, "INSCRFEDERAL");
  if (tipo.EhNulo() || cpf.EhNulo()) return false;
  for (const TnDMClientDataSet* m = detalhe.DmMaster(); m; m = m->DmMaster())
    if (const auto* pessoa = dynamic_cast<const TnruvDMMultiploVinculo*>(m))
      return pessoa->PessoaExcluida(tipo.ComoInteger(), cpf.ComoString());
  return false;
}

std::string CPFDoMestre(const TnDMClientDataSet& detalhe) {
  for (const TnDMClientDataSet* m = detalhe.DmMaster(); m; m = m->DmMaster())
    if (dynamic_cast<const TnruvDMMultiploVinculo*>(m)) {
      const TnClientDataSet& ds = m->nClientDataSet();
      return ds.Active() && !ds.IsEmpty() ? ds.FieldByName("INSCRFEDERAL").ComoString() : std::string();
    }
  const TnClientDataSet& ds = detalhe.nClientDataSet();
  const TnValor v = PegarValorCampo(
      "MULTIPLOVINCULO", "INSCRFEDERAL", "TIPOMULTVINCULO = :pTipoMultVinculo AND INSCRFEDERAL = :pCPF",
      ParametrosPessoa(ds.FieldByName("TIPOMULTVINCULO").Valor(), ds.FieldByName("INSCRFEDERAL").Valor()));
  return v.EhNulo() ? std::string() : v.ComoString();
}

// ---------------------------------------------------------------- lookups

void TnruvDCMultiploVinculo::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (TnField* nome = nClientDataSet().FindField("NOMEFUNCTERC"); nome && (!campo || campo == nome))
    nome->DisplayLabel = "Nome";
}

std::string TnRuvDCMultVinculoInscFederal::ChavePrimaria() const { return kChaveMultiploVinculo; }

void TnRuvDCMultVinculoInscFederal::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (TnField* nome = ds.FindField("NOMEFUNCTERC"); nome && (!campo || campo == nome)) nome->DisplayLabel = "Nome";
  if (TnField* cpf = ds.FindField("INSCRFEDERAL"); cpf && (!campo || campo == cpf)) cpf->DisplayLabel = "CPF";
}

}  // namespace corvane

namespace nRuvDMMultiploVinculo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLMultiploVinculoFuncDel, corvane::kTextoMultiploVinculoFuncDel},
              {corvane::kSQLMultiploVinculoTercDel, corvane::kTextoMultiploVinculoTercDel},
              {corvane::kSQLMultiploVincForaTavirelDel, corvane::kTextoMultiploVincForaTavirelDel},
              {corvane::kSQLMultVincForaTavirelBaseDel, corvane::kTextoMultVincForaTavirelBaseDel}}},
    fw::Classe<corvane::TnruvDMMultiploVinculo>(corvane::kFatosMultiploVinculo),
    fw::Classe<corvane::TnruvDCMultiploVinculo>(corvane::kFatosConsultaMultiploVinculo),
    fw::Classe<corvane::TnRuvDCMultVinculoInscFederal>(corvane::kFatosMultVinculoInscFederal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMultiploVinculo_U
