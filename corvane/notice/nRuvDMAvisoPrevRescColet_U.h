#pragma once
// The batches of the collective notices, terminations and simulations
// (AVISOPREVRESCCOLET): one header per company and batch number, with the
// batch's contracts (TnRuvDMAvisoPrevRescColetFunc) below it. The collective
// processes write the batches and the clearings remove them: a person looks
// at them here, never adds, changes or removes one.
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kClasseAvisoPrevRescColet = "TnRuvDMAvisoPrevRescColet";
inline constexpr const char* kClasseConsultaAvisoPrevRescColet = "TnRuvDCAvisoPrevRescColet";
inline constexpr const char* kCaptionLoteAvisoPrevRescColet = "Lote Aviso Prévio/Rescisão Coletiva";
inline constexpr const char* kCaptionConsultaAvisoPrevRescColet = "Aviso Prévio/Rescisão Coletiva";
inline constexpr const char* kChaveAvisoPrevRescColet = "CODIGOEMPRESA;LOTEAVPREVRESCCOLET";
inline constexpr const char* kSelecaoAvisoPrevRescColet = "CODIGOEMPRESA";
// The termination work area that owns the notice-side screens outside the web build.
inline constexpr const char* kAreaTrabalhoRescisao = "TnRuvDPAreaTrabalhoRescisao";
// A batch a collective process writes: its header and one member per
// contract, not yet calculated.
struct TnNovoLoteColetivo {
  int empresa = 0;
  int origem = 0;
  int estado = 0;
  fw::TnData dataResc;
  fw::TnValor dataPgtoResc;
  std::vector<int> contratos;
};
// Writes the batch under the company's next batch number, registered today, on
// the connection's open transaction; the number.
int GravarNovoLoteColetivo(fw::TnDMConexao& conexao, const TnNovoLoteColetivo& lote);

// The lookups' index of the key.
inline constexpr const char* kIndicePadraoColet = "Padrão";

// ORIGEM of a batch: who wrote it.
inline constexpr int kOrigemLoteAvisoPrevio = 0;
inline constexpr int kOrigemLoteRescisao = 1;
inline constexpr int kOrigemLoteSimulacao = -1;

class TnRuvDMAvisoPrevRescColet : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevRescColet; }
  std::string PegarVerificaSelecao() const override { return kSelecaoAvisoPrevRescColet; }
  int PegarTipoObjeto() const override { return 1; }

  void DataModuleCreate() override;
  void DepoisConfigurar() override;
};

class TnRuvDCAvisoPrevRescColet : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return kChaveAvisoPrevRescColet; }
  std::string PegarVerificaSelecao() const override { return kSelecaoAvisoPrevRescColet; }
  void AfterConstruction() override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMAvisoPrevRescColet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAvisoPrevRescColet_U
