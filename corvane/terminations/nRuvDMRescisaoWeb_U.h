#pragma once
// The termination's face for the web client: the calls it publishes (by
// these names, with these arguments) and the member names of their answers.
// The field expressions the web build gives the termination's fields are
// the module's own (TnRuvDMRescisao::ConfigurarExpressoesWeb).
#include <cstddef>

namespace corvane {

// The published calls.
inline constexpr const char* kMetodoCamposComplementares = "CarregarCamposComplementaresAjax";
inline constexpr const char* kMetodoAvisoPrevio = "CarregarAvisoPrevioAjax";
inline constexpr const char* kMetodoPerCalc = "BuscarPerCalcCloudAjax";
inline constexpr const char* kMetodoDadosMovim = "PegarDadosRescisaoMovimAjax";
inline constexpr const char* kMetodoLabelData = "ConfigurarLabelDataCloudAjax";

// The answer of BuscarPerCalcCloudAjax.
inline constexpr const char* kMembroPerCalc = "APercalc";

// The labels the web build gives the notice's days (their end dates are
// shown in fields of their own there).
inline constexpr const char* kRotuloDiasAvisoIndenWeb = "Dias Aviso Indenizado";
inline constexpr const char* kRotuloDiasAvisoReavWeb = "Dias Aviso Reavido";

// One field's expressions in the web build, in the order they are given
// (null: the slot is left as the dictionary has it; `funcaoAviso` names the
// notice-day function whose argument list is the value).
struct TnExpressaoWebRescisao {
  const char* campo;
  const char* enabled;
  const char* required;
  const char* valor;
  const char* clear;
  bool forcar;
  const char* funcaoAviso = nullptr;
};
extern const TnExpressaoWebRescisao kExpressoesWebRescisao[];
extern const std::size_t kQuantidadeExpressoesWebRescisao;
// The forced fields the clerk still types in the web build (the others are
// the cause's and the contract's alone).
inline constexpr const char* kCamposDigitadosWeb[] = {"INICIOCONTAGEM", "DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV",
                                                      "DATARESC",       "DATAPGTORESC",  "DIASTRAB",    "DIASESTABIL",
                                                      "FGTSMESANT",     "SALDOFGTS"};
// The end dates of the indemnified and "reavido" notice.
extern const char* const kExpressaoDataAvisoIndenWeb;
extern const char* const kExpressaoDataAvisoReavWeb;

}  // namespace corvane

namespace nRuvDMRescisaoWeb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoWeb_U
