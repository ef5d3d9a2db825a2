#pragma once
// Rules of a variable entry (EVENTOVARIAVEL) that read the rest of the
// payroll: the other company's allocation, the payroll-loan credit, the
// legal limit of profit sharing and the periods calculated after the one
// typed. Every statement binds its values.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// The worker has an allocation to that other company (FUNCOUTRAEMP) that
// overlaps the competence month of the period (COMPET, first to last day).
// False for a period that does not exist or an other company 0.
bool ExisteHistoricoRateiroNoPeriodo(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr, int codigoOutEmp);

// An entry charged to an other company of type 1 (works) needs the worker's
// allocation to it in the period (ExisteHistoricoRateiroNoPeriodo): raises
// EnField on CODIGOOUTEMP otherwise. Code 0, other types and an other company
// the company does not know pass.
inline constexpr int kTipoOutEmpObras = 1;
inline constexpr const char* kMsgOutraEmpresaObraSemLocacao =
    "Outra Empresa Inválida!\r\nPara lançamentos variáveis em outras empresas com tipo Obras é necessário existir um "
    "histórico de locação para a Outra Empresa na competência corresponde a competência do lançamento.\r\nAcesse a "
    "opção de históricos de Locais/Filiais ou a opção de Utilitários/Locação de Mão de Obra e faça a locação do "
    "trabalhador, ou então corrija o código da outra empresa informada no lançamento variável.";
void ChecarOutraEmpresaObra(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr, int codigoOutEmp);

// The contract has a payroll loan (an advance whose type discounts as
// "Empréstimo Crédito Trabalhador", TIPOVALE.TPDESC 1, or is marked
// EHECONSIGNADO) with an instalment (VALEPARCELA) in the competence: the
// given one, or, when it is the zero date, the period's.
inline constexpr int kTpDescCreditoTrabalhador = 1;
bool ExisteCreditoTrabalhadorFuncContrato(int codigoEmpresa, int codigoFuncContr, int codigoPerCalculo,
                                          fw::TnData competencia = fw::TnData());

// Profit sharing (Law 10.101/2000, art. 3, §2): paid at most twice in a
// calendar year and never twice in one calendar quarter. For an item of the
// profit-sharing structures ("01.01.12" and below), the other periods of the
// company where the contract has a variable entry of such an item are
// payments, dated by the period's payment date; the entries of the period
// itself are one payment. Raises EnField on CODIGOEVENTO with one of the
// messages below; other structures pass.
inline constexpr const char* kEstruturaPLR = "01.01.12";
inline constexpr const char* kMsgPLRDuasVezesNoAno =
    "A participação nos lucros ou resultados só pode ser paga duas vezes no mesmo ano civil (Lei 10.101/2000, "
    "art. 3º, § 2º). O funcionário já a recebe em %d nos períodos %s.";
inline constexpr const char* kMsgPLRMesmoTrimestre =
    "A participação nos lucros ou resultados não pode ser paga em periodicidade inferior a um trimestre civil "
    "(Lei 10.101/2000, art. 3º, § 2º). O funcionário já a recebe no período %d, pago em %s.";
bool EhEstruturaPLR(std::string_view codigoEstrut);
void ValidarEventosVariaveisPLR(const std::string& codigoEstrut, int codigoEmpresa, int codigoFuncContr,
                                int codigoPerCalculo);

// Whether to go on entering in a period when a period of the company with a
// later payment date has already been calculated (it has FUNCPERCALCULO
// rows): true without one, else the person is asked kPerguntaPeriodoSuperior
// ("Sim": true).
inline constexpr const char* kPerguntaPeriodoSuperior =
    "O período de cálculo %d, com data de pagamento %s posterior à deste período, já foi calculado. Os "
    "lançamentos deste período não entram naquele cálculo. Confirmar o lançamento?";
bool ConfirmarLctoEvVariavelPerCalcSuperior(int codigoEmpresa, int codigoPerCalculo);

}  // namespace payroll
