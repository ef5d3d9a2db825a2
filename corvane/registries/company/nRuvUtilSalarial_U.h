#pragma once
// What the salary-structure, salary-table and period modules share: their
// common messages, the frozen key, blank tests, the salary-table parameters
// and the structure's mask.
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMClientDataSet;
class TnField;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgCodigoEstrutSalInvalido = "Código da Estrutura Salarial Inválido!";
inline constexpr const char* kMsgCodigoTabSalNulo = "Código da Tabela Salarial não pode ser nulo!";
inline constexpr const char* kMsgContaAnalitica = "Conta deve ser do Tipo Analítica!";

// TIPOCONTA of a salary table.
inline constexpr int kTipoContaSintetica = 1;
inline constexpr int kTipoContaAnalitica = 2;

// Null, or a text of blanks only.
bool EmBranco(const fw::TnField& campo);
// The field's value as a whole number; 0 when null.
// EnField(campo, mensagem) when falhou.
void ChecarCampo(bool falhou, std::string_view campo, const char* mensagem);

// :CODIGOESTRUTSAL and :CODIGOTABSAL of the salary-table statements.
fw::TnParametros ParametrosTabelaSalarial(const fw::TnValor& codigoEstrutSal, const fw::TnValor& codigoTabSal);

// The structure's mask (MASCESTRUT, blanks trimmed); empty when none.
std::string MascaraEstrutura(const fw::TnValor& codigoEstrutSal);

}  // namespace corvane
