#pragma once
// The functions the medical examinations' field expressions call by name
// (EXTERNO("NAME", [fields])), answering from the examination registry, the
// company's PPP/SST row and eSocial phase and the complementary
// examinations:
//   EXTERNOPEGARVALORCAMPO(table, column, key)  the column of the row of that
//       one-column key; only tables and columns the dictionary declares, the
//       key bound (no value for another table, column or a key of several);
//   EXAMEATENDENOTA0324(company, examination, date)  a toxicological type
//       dated on or after the layout's technical note for them;
//   PEGARVALORCNPJLAB(laboratory)  the other company's CNPJ (INSCRFEDERAL);
//   HABILITACAMPOSEXAMEMEDICO(company, date)  the PPP/SST row in force on
//       the date has option 1 (the PPP of before the SST events);
//   POSSUIPCMSO(company)  the PCMSO flag of the row in force today;
//   EMPRESAATENDEFASEAMENTO(company, date, kind)  the company's eSocial phase
//       covers the event kind on the date;
//   HABILITARCODIGOCORPOCLINICO(company, examination, date, flag)  the type
//       is not 9 (a missing examination or type is of no group; the
//       toxicological examination's doctor is its S-2221's); with the flag 1,
//       and the company sends the SST events on the date;
//   PREENCHERORDEMDOEXAME(company, contract, date, procedure, order)  the
//       order PreencherOrdemExame proposes;
//   HABILITARRESULTADOEXAME(company, contract, examination, date)  the
//       stored examination's AUTORIZOU is "1";
//   OBSERVACAOCOMPLEMENTAROBRIGATORIA(procedure)  the S-2220 schema asks an
//       observation of the procedure.
// Whole numbers that do not parse count as 0, dates are "dd/mm/yyyy".
// Registered when the library starts, forgotten when it stops.
#include <string_view>
#include <vector>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

class TnRuvFieldExpressionsExameMedico {
 public:
  static const std::vector<std::string_view>& Nomes();
  static void Registrar();
  static void DesRegistrar();
};

}  // namespace corvane

namespace nRuvFieldExpressionsExameMedico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvFieldExpressionsExameMedico_U
