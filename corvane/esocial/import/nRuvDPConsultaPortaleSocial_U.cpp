#include "nRuvDPConsultaPortaleSocial_U.h"

#include <optional>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDPConsultaReciboPortaleSocial_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatos{
    .categoria = menu::kPortabilidadeESocial, .caption = "Importar dados portal eSocial", .ordem = 10};

constexpr const char* kEmpresa = "pCodigoEmpresa";
constexpr const char* kDataInicial = "pDataInicial";
constexpr const char* kContrato = "pCodigoFuncContr";
constexpr const char* kTempo = "pTempoProcessamento";

// The certificate the browser signs in with: the company's recorded one,
// whose serial must be the serial recorded for it (ignoring case).
TnCertificadoDigital CertificadoDaEmpresa(TnDMConexao& conexao, int empresa) {
  TnControleCertificadoDigital controle(conexao);
  controle.SetCodigoEmpresa(empresa);
  controle.SetNomeEvento("S-2200");
  controle.SetTipoInformacao(static_cast<int>(TnTipoInfoCertificado::Serial));
  const std::string info = controle.PegarInfoCertificado();
  std::optional<TnCertificadoDigital> certificado;
  if (!info.empty()) {
    try {
      certificado = TnControleCertificadoDigital::Carregar(conexao, empresa);
    } catch (const ECertificadoDigital&) {
      certificado.reset();
    }
  }
  if (!certificado || !IguaisSemCaixa(certificado->Serial(), info))
    throw std::runtime_error(std::string(kMsgCertificadoNaoEncontrado) + "\r" + info);
  return *certificado;
}

}  // namespace

void TnRuvDPConsultaPortaleSocial::DataModuleCreate() {
  TnDMPowerParamTab::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPConsultaPortaleSocial::CriarParametros() {
  TnDMPowerParamTab::CriarParametros();
  Params().AddItemEntrada(kEmpresa, "", "CODIGOEMPRESA").SetRequired(true);
  Params().AddItemEntrada(kDataInicial, "Data Inicial", "DICDATA");
  Params().AddItem(kContrato, "Contrato", {TnTipoCampo::String, 200}, TnControleParam::MultiSelecao);
  Params()
      .AddItem(kTempo, "Tempo de espera (MiliSegundos)", {TnTipoCampo::String, 20})
      .SetHint("Tempo mínimo de 700 milissegundos");
}

void TnRuvDPConsultaPortaleSocial::Executar() {
  TnDMPowerParamTab::Executar();
  TnContextoHost& contexto = TnContextoHost::Atual();
  const int empresa = InteiroDeTextoOuZero(GetControlValues(kEmpresa));
  const TnCertificadoDigital certificado = CertificadoDaEmpresa(contexto.Conexao(), empresa);

  TnSubProcesso sub("TnRuvDPConsultaReciboPortaleSocial", "ConsultaReciboPortaleSocial");
  auto& walk = dynamic_cast<TnRuvDPConsultaReciboPortaleSocial&>(*sub);
  TnDadosEventosPortal dados = CriarDadosEventosPortal(empresa);
  walk.SetDadosEventos(&dados);
  walk.SetCodigoEmpresa(empresa);
  walk.SetSujeitoCertificado(certificado.Sujeito());
  walk.CriarNavegador();

  const std::optional<TnData> data = TnData::Ler(GetControlValues(kDataInicial));
  walk.DefinirParametro("pCodigoEmpresa", GetControlValues(kEmpresa));
  walk.DefinirParametro("pCodigoFuncContr", GetControlValues(kContrato));
  walk.DefinirParametro("pDataInicial", TnValor(data.value_or(TnData::DeAnoMesDia(1900, 1, 1))).ComoString());
  walk.DefinirParametro("pTempoProcessamento", GetControlValues(kTempo));
  walk.DefinirParametro("pAcoes", eSocialRuv(contexto).PegarCFGEmpresa(empresa).utilizarOutorga
                                      ? "SelecionaOutorga;GestaoEmpregados;"
                                      : "GestaoEmpregados;");
  walk.SetMsgTreeLista(&Mensagens());
  walk.SetMsgTreeExibir(false);

  // What was collected is written also when the walk ended early.
  const auto gravar = [&] {
    for (auto& [referencia, consulta] : dados) {
      const int gravadas = consulta->Gravar();
      if (gravadas > 0)
        MsgTree(TnTipoMensagem::Informacao, referencia + ": " + std::to_string(gravadas) + " recibo(s) gravado(s)");
    }
  };
  try {
    walk.ExecutarProcesso();
    walk.ExibirModal();
  } catch (...) {
    gravar();
    throw;
  }
  if (!walk.FinalizouImportacao()) nShowMessage(kMsgRetornosAbortado);
  gravar();
}

}  // namespace corvane

namespace nRuvDPConsultaPortaleSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPConsultaPortaleSocial>(corvane::kFatos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaPortaleSocial_U
