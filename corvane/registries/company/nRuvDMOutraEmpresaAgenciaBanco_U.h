#pragma once
// The bank accounts of the company's other companies
// (OUTRAEMPRESAAGENCIABANCO); no rules beyond their entries.
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDMOutraEmpresaAgenciaBanco : public TnDMDaEmpresa {};
class TnRuvDCOutraEmpresaAgenciaBanco : public TnDMConsultaDaEmpresa {};

}  // namespace corvane

namespace nRuvDMOutraEmpresaAgenciaBanco_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMOutraEmpresaAgenciaBanco_U
