#pragma once
// What the seniority add-on modules share: the checks of a rule of
// percentage or value per block of years (company, union and contract
// rules), the check that the installation was told how it keeps add-ons,
// and the readings of a seniority table (ANUIDADE) that its items depend on,
// also published as the field-expression functions
//   CONSIDERAFAIXASALARIAL(table, competence)  1 when the table pays by
//       salary bands, else 0 (also for a table or competence not found)
//   PEGARTIPOANUIDADE(table, competence)       the table's kind, "1"
//       percentage or "2" value; no value for a table not found
// A table being typed on the screen (the item's masters, not saved yet) is
// read from the screen; a saved one from the database.
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDM;
}

namespace corvane {

inline constexpr const char* kMsgNumeroAnosZero = "Número de Anos deve ser maior que zero!";
inline constexpr const char* kMsgPercentualAnuidadeZero = "Percentual da Anuidade deve ser maior que Zero!";
inline constexpr const char* kMsgSistemaAnuidadeNaoConfigurado =
    "Sistema não configurado para utilizar a anuidade. Revise a configuração da empresa: Configurações - "
    "Configuração da Empresa | Anuidade";

// A block of at least one year, and a percentage or value above zero
// (NUMEROANOS, then PERCANUIDADE): EnField naming the first that fails.
void ChecarRegraAnuidade(const fw::TnClientDataSet& ds);

// In the cloud edition, a gSistemaAnuidade that stands for "not configured"
// (empty or not a number reads 0) raises kMsgSistemaAnuidadeNaoConfigurado.
// The desktop edition does not check.
void ChecarSistemaAnuidadeConfigurado();

// Whether the seniority table pays by salary bands (CONSIDERAFAIXASALARIAL
// "1") for the competence: a table the module's masters hold on screen
// answers from there, else the saved table and competence; no row, no bands.
bool TabelaAnuidadeUsaFaixas(const fw::TnDM* modulo, const fw::TnValor& codigoAnuidade, const fw::TnValor& competencia);
// The table's kind (TIPOANUIDADE), read as TabelaAnuidadeUsaFaixas reads;
// null when the table is not found.
fw::TnValor TipoTabelaAnuidade(const fw::TnDM* modulo, const fw::TnValor& codigoAnuidade);

void RegistrarFuncoesAnuidade();
void DesregistrarFuncoesAnuidade();

}  // namespace corvane
