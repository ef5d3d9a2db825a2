#include "nRuvDPExecutaIntegracaoFAP_U.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/fap/nRuvRequisicoesFAP_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosExecutaIntegracaoFAP{.categoria = menu::kConfiguracoesGPSFAP,
                                                   .caption = "Executar Integração FAP"};

struct TnLinhaPendenteFAP {
  int empresa = 0;
  TnData compet;
  std::int64_t codigoApi = 0;
};

std::vector<TnLinhaPendenteFAP> LinhasPendentesFAP(TnDMConexao& conexao) {
  auto ds = conexao.Abrir(
      "SELECT P.CODIGOEMPRESA, P.COMPET, P.CODIGOAPI FROM (SELECT {LIMIT(" +
          std::to_string(kLimiteLinhasIntegracaoFAP) +
          ")} F.CODIGOEMPRESA, F.COMPET, F.CODIGOAPI, COALESCE(F.DATAHORACONSULTA, :NUNCA) AS DATAHORACONSULTA "
          "FROM INTEGRACAOFAP F WHERE COALESCE(F.STATUS, 0) <> :ETAPAFINAL AND F.COMPET >= :DESDE) P "
          "ORDER BY P.DATAHORACONSULTA, P.CODIGOEMPRESA, P.COMPET",
      {{"NUNCA", TnValor(TnDataHora::DeComponentes(1950, 1, 1, 0, 0, 0))},
       {"ETAPAFINAL", TnValor(kEtapaFinalFilaFAP)},
       {"DESDE", TnValor(TnData::DeAnoMesDia(2024, 1, 1))}});
  std::vector<TnLinhaPendenteFAP> linhas;
  for (; !ds->Eof(); ds->Next()) {
    const TnField& api = ds->FieldByName("CODIGOAPI");
    linhas.push_back({ds->FieldByName("CODIGOEMPRESA").ComoInteger(), ds->FieldByName("COMPET").ComoData(),
                      api.EhNulo() ? 0 : api.ComoInteger()});
  }
  return linhas;
}

}  // namespace

void TnRuvDPExecutaIntegracaoFAP::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPExecutaIntegracaoFAP::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  FAviso = std::make_unique<TnAviso>(Mensagens());
  try {
    ExecutarIntegracao();
  } catch (...) {
    FAviso.reset();
    throw;
  }
  FAviso.reset();
}

void TnRuvDPExecutaIntegracaoFAP::ExecutarIntegracao() {
  for (const TnLinhaPendenteFAP& linha : LinhasPendentesFAP(Contexto().Conexao())) {
    try {
      TnRuvRequestsAPIFAP::New<TnRuvRequisicoesFAP>()
          ->SetConexao(nullptr)
          .SetAnoConsulta(linha.compet.Ano())
          .SetCodigoEmpresa(linha.empresa)
          .SetCodigoIdAPI(linha.codigoApi)
          .AtualizaDataHoraConsulta()
          .SetMostrarMsgErro(false)
          .ValidarCertificadoDigital()
          .EnviarRegistro()
          .AtualizarStatusEtapaFila()
          .ConsultarValoresFAP();
    } catch (const std::exception& e) {
      FAviso->AddErro("Erro processar consulta. Empresa: " + std::to_string(linha.empresa) +
                      " Compet: " + std::to_string(linha.compet.Ano()) + ": " + e.what());
    }
  }
}

}  // namespace corvane

namespace nRuvDPExecutaIntegracaoFAP_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPExecutaIntegracaoFAP>(
                                           corvane::kFatosExecutaIntegracaoFAP));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExecutaIntegracaoFAP_U
