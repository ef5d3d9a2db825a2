#include "nRuvDPInserirAnoFAP_U.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/webservices/fap/nRuvRequisicoesFAP_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosInserirAnoFAP{.categoria = menu::kConfiguracoesGPSFAP, .caption = "Inserir Ano FAP"};

// The month from which the coming year's FAP is asked.
constexpr int kMesInicioProximoAnoFAP = 9;

std::vector<int> EmpresasSemAnoFAP(TnDMConexao& conexao, const TnData& compet) {
  auto ds = conexao.Abrir(
      "SELECT CFG.CODIGOEMPRESA FROM CFGEMPRESARUV CFG JOIN ESTAB EST ON EST.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND "
      "EST.CODIGOESTAB = 1 WHERE (EST.DATAENCERATIV IS NULL OR EST.DATAENCERATIV >= :ENCERRAMENTO) AND NOT EXISTS "
      "(SELECT 1 FROM INTEGRACAOFAP F WHERE F.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND F.COMPET = :COMPET) AND NOT "
      "EXISTS (SELECT 1 FROM HISTORICOEMPRESA H WHERE H.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND H.CODIGOESTAB = 1 AND "
      "H.TIPOEVENTO BETWEEN 3 AND 9) ORDER BY CFG.CODIGOEMPRESA",
      {{"ENCERRAMENTO", TnValor(TnData::DeAnoMesDia(2100, 12, 31))}, {"COMPET", TnValor(compet)}});
  std::vector<int> empresas;
  for (; !ds->Eof(); ds->Next()) empresas.push_back(ds->Fields(0).ComoInteger());
  return empresas;
}

}  // namespace

int AnoFAP(const TnData& hoje) { return hoje.Mes() >= kMesInicioProximoAnoFAP ? hoje.Ano() + 1 : hoje.Ano(); }

void TnRuvDPInserirAnoFAP::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPInserirAnoFAP::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  FAviso = std::make_unique<TnAviso>(Mensagens());
  try {
    InserirAno();
  } catch (...) {
    FAviso.reset();
    throw;
  }
  FAviso.reset();
}

void TnRuvDPInserirAnoFAP::InserirAno() {
  const int ano = AnoFAP(TnData::Hoje());
  const TnData compet = TnData::DeAnoMesDia(ano, 1, 1);
  try {
    TnRuvRequestsAPIFAP::New<TnRuvRequisicoesFAP>()->SetAnoConsulta(ano).SetMostrarMsgErro(true).ConsultarAno();
  } catch (const std::exception&) {
    FAviso->AddAviso(kMsgAnoIndisponivelFAP);
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  const std::vector<int> empresas = EmpresasSemAnoFAP(conexao, compet);
  if (empresas.empty()) {
    FAviso->AddAviso(kMsgAnoFAPJaRegistrado);
    return;
  }
  conexao.StartTransaction(1);
  try {
    TConvBlockCommand bloco(conexao);
    for (int empresa : empresas)
      bloco.Adicionar("INSERT INTO INTEGRACAOFAP (CODIGOEMPRESA, COMPET) VALUES (:CODIGOEMPRESA, :COMPET)",
                      {{"CODIGOEMPRESA", TnValor(empresa)}, {"COMPET", TnValor(compet)}});
    bloco.ExecutarTodos();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    FAviso->AddErro(std::string(kMsgErroInserirAnoFAP) + e.what());
  }
}

}  // namespace corvane

namespace nRuvDPInserirAnoFAP_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPInserirAnoFAP>(corvane::kFatosInserirAnoFAP));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPInserirAnoFAP_U
