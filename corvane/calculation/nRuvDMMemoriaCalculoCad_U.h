#pragma once
// The calculation memory (MEMORIACALCULO): for each value a calculation
// produced for a contract, the formula text as it was evaluated, with the
// calculation it belongs to (period, calculation type, intermittent receipt,
// vacation receipt, termination, partial termination, convocation,
// competence). Opened by name, without a menu item of its own.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionMemoriaCalculoCad = "Cadastro da Memória de Cálculo";
inline constexpr const char* kCaptionConsultaMemoriaCalculoCad = "Consulta da Memória de Cálculo";

class TnRuvDMMemoriaCalculoCad : public fw::TnDMClientDataSet {};

class TnRuvDCMemoriaCalculoCad : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMMemoriaCalculoCad_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMMemoriaCalculoCad_U
