#pragma once
// The registry export for every client of the staff platform's API
// (TnRuvDPEnvioAPIVexPirlDorma, "05 Utilitários", internal use only): the
// clients of CONTROLEACESSOAPIVEX with SITUACAO 1, each with the codes of
// the companies whose establishments bear its inscription joined with ";";
// one export run (TnRuvDPExportacaoVex, driven by this process) per change
// of the company list, then "Processo finalizado com sucesso!". An error of
// one run ends the loop.
#include <functional>
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr const char* kCaptionEnvioAPIVex = "Controle Envio API Vex";
inline constexpr const char* kMsgProcessoFinalizadoVex = "Processo finalizado com sucesso!";

// The clients' statement on the engine (0 Firebird, 3 PostgreSQL).
std::string SQLClientesApiVex(int tipoCon);

// One call of `exportar` per client row whose company list (CODIGOEMPRESA)
// differs from the previous row's (the first compared with ""), in order.
void ExportarPorListaEmpresasVex(fw::TnClientDataSet& clientes,
                                 const std::function<void(const std::string& empresas)>& exportar);

class TnRuvDPEnvioAPIVexPirlDorma : public report::TnDMPowerParam {
 public:
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPEnvioAPIVexPirlDorma_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEnvioAPIVexPirlDorma_U
