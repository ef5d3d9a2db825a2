#pragma once
// The health-and-safety routines several screens share: the eSocial kind of
// a professional council (ideOC of S-2210 and S-2240, and the council checks
// of the medical examinations, the technical-report and the SST
// responsibles), read from its abbreviation since CONSELHOPROFIS keeps no
// kind of its own; and the order (ordExame of S-2220) proposed for a
// complementary examination.
#include <string_view>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

// Council kinds: 1 CRM, 2 CRO, 3 RMS, 4 CREA, 9 any other; 0 no council.
inline constexpr int kConselhoCRM = 1;
inline constexpr int kConselhoCRO = 2;
inline constexpr int kConselhoRMS = 3;
inline constexpr int kConselhoCREA = 4;
inline constexpr int kConselhoOutro = 9;
inline constexpr int kSemConselho = 0;

// The kind of an abbreviation, in any case and blanks around it.
int TipoConselhoDaSigla(std::string_view sigla);
// The kind of the council CODIGOCONSELHO (SIGLACONSELHO of CONSELHOPROFIS);
// kSemConselho for a code below 1 or a council not registered.
int TipoConselhoProfissional(fw::TnDMConexao& conexao, int codigoConselho);
// The kind of the council of the person of the company's contract
// (FUNCPESSOA.CODIGOCONSELHO), and of a third party's (TERCEIRO).
int TipoConselhoDoContrato(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);
int TipoConselhoDoTerceiro(fw::TnDMConexao& conexao, int codigoTerc);

// The responsible for a risk factor's environmental records (respReg of
// S-2240): a third party's CPF with both check digits right (false for a
// third party not registered or without CPF); and whether the council of the
// contract's person, or of the third party, is of a kind the event takes
// (ideOC: 1 CRM, 4 CREA, 9 another).
bool EhCPFValidoResponsavel(fw::TnDMConexao& conexao, int codigoTerc);
bool ValidarTipoConselhoFuncionario(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);
bool ValidarTipoConselhoTerceiro(fw::TnDMConexao& conexao, int codigoTerc);

// ORDEXAME: 1 Inicial, 2 Sequencial.
inline constexpr int kOrdemExameInicial = 1;
inline constexpr int kOrdemExameSequencial = 2;
// The order proposed for a complementary examination of the contract made
// on `data` with the procedure: for the tonal audiometry (0281), the only
// procedure whose order the S-2220 schema requires, 1 when the contract has
// no earlier examination with it and 2 otherwise; for any other procedure,
// `ordemAtual` (0: none).
int PreencherOrdemExame(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, fw::TnData data,
                        int procedimento, int ordemAtual);

}  // namespace payroll
