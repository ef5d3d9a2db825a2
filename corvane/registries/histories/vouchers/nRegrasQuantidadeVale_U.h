#pragma once
// What the monthly quantities of transport, meal and benefit vouchers share:
// the window around a competence their dates must fall in, the 32 days a
// period may span, the user check every save runs and the totals the web
// form and the command line show for a master row.
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDM;
class TnDMClientDataSet;
}  // namespace fw

namespace corvane {

// The window of competence C: from C moved back one month to C moved
// forward two months less one day (03/2024: 01/02/2024 to 30/04/2024).
fw::TnData InicioJanelaCompetencia(fw::TnData compet);
fw::TnData FimJanelaCompetencia(fw::TnData compet);

// "Data %0:s excedeu o limite de um mês %1:s da competência".
std::string MensagemJanelaCompetencia(std::string_view limite, std::string_view lado);
// A date before the window: EnField on `campoErro` with "inicial" and "antes";
// after it, with "final" and "depois". An empty date or competence passes.
void ChecarJanelaCompetencia(fw::TnData compet, fw::TnData data, const char* campoErro);

// "Data Inicial e Final <complemento> não podem ter mais de 32 dias de diferença!"
std::string MensagemLimite32Dias(std::string_view complemento);
// EnField on `campoErro` when the period, both ends counted, has more than 32 days.
void ChecarLimite32Dias(fw::TnData inicio, fw::TnData fim, const char* complemento, const char* campoErro);

// The user check of every quantity save: the user may act on the company's
// monthly calculation of that competence (a closed period refuses).
void ChecarUsuarioCompetencia(fw::TnDMClientDataSet& dm, int empresa, fw::TnData compet);
// The same for the module's current row: its CODIGOEMPRESA and the
// competence field `campoCompet`.
void ChecarUsuarioDaLinha(fw::TnDMClientDataSet& dm, const char* campoCompet);

// The web totals of a quantity master's daily rows.
struct TnChaveTotal {
  const char* membro;  // the argument's member and the field ("CODIGOEMPRESA")
  bool ehData;         // the competence: a date, else an integer code
};
struct TnTotaisQuantidade {
  const char* sql;  // parameters named P + member (:PCODIGOEMPRESA)
  std::vector<TnChaveTotal> chaves;
  const char* membroQtde;
  const char* membroValor;
};
inline constexpr const char* kMetodoTotaisQuantidade = "GetValoresTotalizadoresCloudAjax";

// The method's answer for the JSON arguments: codes read as integers (0 when
// absent), the competence as a date; {"<qtde>": sum as text (empty when there
// is no row), "<valor>": sum "#,##0.00"}. A company other than the one the
// user selected is refused: the form only shows the selected company's rows.
std::string ValoresTotalizadoresQuantidade(const TnTotaisQuantidade& def, std::string_view argumentosJSON);

// Publishes the method for the detail class and the two cards its form and
// the command line show ("0" and "0,00" before any sum); the unit's start-up
// calls it, its shut-down RemoverTotaisQuantidade.
void RegistrarTotaisQuantidade(const char* classe, TnTotaisQuantidade def, const char* captionQtde,
                               const char* captionValor);
void RemoverTotaisQuantidade(const char* classe);

}  // namespace corvane
