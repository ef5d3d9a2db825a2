#pragma once
// The panel items the debt clearings and the GPS clearing screen share: each
// alias with its caption, hint, kind and control, placed by the screen at its
// own position; and the tax check of their panels.
#include <initializer_list>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

// An alias of the shared set at a position of a panel.
struct TnPosicaoItemLimpeza {
  const char* alias;
  int posicao;
};

// Adds the items in the order given; an alias outside the shared set is a
// programming error (std::invalid_argument).
void AdicionarItensLimpeza(report::TnpqPowerParam& painel, std::initializer_list<TnPosicaoItemLimpeza> itens);

// The GPS kinds a clearing's own panel offers (captions "Folha Normal" and
// "13º Salário" with the kinds of its debts).
inline constexpr const char* kTiposGPSEmpresa =
    "Folha Normal=1;13º Salário=2;Folha Complementar - Diferença de Salário=10;"
    "Pagamento com Retenção Outras Empresas=3;Recebimentos com Retenção=4;"
    "Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo=9";
inline constexpr const char* kTiposGPSFunc = "Folha Normal=5;13º Salário=6";
inline constexpr const char* kTiposGPSTerc = "Folha Normal=7;13º Salário=8";

// A clearing's own GPS kinds on its pTipoGPS1; a caller's wider selection
// (all three groups of the GPS clearing screen) is still taken and passed to
// the clearing, which filters its own debts by it.
void DefinirTiposGPS(report::TnpqPowerParam& painel, const char* tipos);

// A tax control over the groups given (built, groups in that order).
void PrepararControleImposto(payroll::TnControleImposto& controle, std::initializer_list<const char*> grupos);

// The calculation-period lookup's filter (on the lookup's alias T_T) for the
// GPS kinds checked: complementary periods for kind 10, else the lawsuit and
// agreement periods for kind 9; appended with " AND " to a filter that
// already has text. Other kinds leave it as it is.
void FiltrarPeriodoComplementarGPS(const std::string& tiposGPS, std::string& filtro);

// A date of the panel as typed (an empty or unreadable text: the null date).
fw::TnData DataDoPainel(const report::TnpqPowerParam& painel, const char* alias);

// The panel's tax code and variation: a filled code the control refuses is
// EnParam on pCodigoImposto with the control's message.
void ChecarImpostoDoPainel(const report::TnpqPowerParam& painel, const payroll::TnControleImposto& controle);

}  // namespace corvane
