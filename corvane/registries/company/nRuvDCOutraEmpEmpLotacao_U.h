#pragma once
// The lookups of the tax workplaces (lotações tributárias) assigned to
// another company (OUTRAEMPEMPLOTACAO) or to an organisation-chart unit
// (ORGANOGRAMALOTACAO) by FPAS code, workplace type and starting competence,
// and of the tax workplaces themselves (LOTACAOTRIBUTARIA). No menu entries:
// other screens open them by class name or through field links.
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

class TnRuvDCOutraEmpEmpLotacao : public TnDMConsultaDaEmpresa {};
// The same rows, linked without the other company.
class TnRuvDCOutraEmpEmpLotacaoCrea : public TnDMConsultaDaEmpresa {};
class TnRuvDCOrganogramaLotacao : public TnDMConsultaDaEmpresa {};
class TnRuvDCLotacaoTributaria : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDCOutraEmpEmpLotacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCOutraEmpEmpLotacao_U
