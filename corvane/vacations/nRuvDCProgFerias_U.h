#pragma once
// The lookup of the vacation schedule's rows with their receipt status: a
// row is "Sem Recibo" without a receipt starting on its start date, "Com
// Recibo" when that receipt ends on its end and has its days of rest and
// abono, "Recibo Parcial" when it agrees in one or two of them; a row
// whose receipt agrees in none is not listed. The schedule shows the
// status of its current row from it (SituacaoReciboProgFerias).
#include <string>
#include <string_view>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaProgFerias = "Programação de Férias";
inline constexpr const char* kChaveConsultaProgFerias = "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;INICPROGFERIAS;SEQRECIBOFERIAS";
inline constexpr const char* kSelecaoConsultaProgFerias = "CodigoEmpresa;FimProgFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kIndiceConsultaProgFerias = "CodigoEmpresa;NomeFunc;DataInicial;InicProgFerias";

// The statuses as the lookup writes them, and as the schedule shows them.
inline constexpr const char* kComRecibo = "Com Recibo";
inline constexpr const char* kSemRecibo = "Sem Recibo";
inline constexpr const char* kReciboParcial = "Recibo Parcial";
inline constexpr int kCodigoComRecibo = 1;
inline constexpr int kCodigoSemRecibo = 2;
inline constexpr int kCodigoReciboParcial = 3;

// One row per schedule row (its receipt: the one of the same contract,
// period, start and sequence), the three cases in one statement.
inline constexpr const char* kSQLConsultaProgFerias =
    "Select T_T.CodigoEmpresa, T_T.CodigoFuncContr, TAB_1.NomeFunc NomeFunc, T_T.DataInicial, T_T.SEQRECIBOFERIAS, "
    "T_T.InicProgFerias, T_T.FimProgFerias, CASE WHEN REC_T.CodigoEmpresa IS NULL THEN CAST('Sem Recibo' AS "
    "VARCHAR(15)) WHEN REC_T.DataFinalFerias = T_T.FimProgFerias AND REC_T.DiasFerias = T_T.DiasFerias AND "
    "REC_T.DiasAbono = T_T.DiasAbono THEN CAST('Com Recibo' AS VARCHAR(15)) ELSE CAST('Recibo Parcial' AS "
    "VARCHAR(15)) END ReciboFerias from ProgFerias T_T "
    "join FuncContrato TAB_0 on T_T.CodigoEmpresa=TAB_0.CodigoEmpresa and T_T.CodigoFuncContr=TAB_0.CodigoFuncContr "
    "join FuncPessoa TAB_1 on TAB_1.CodigoFuncPessoa=TAB_0.CodigoFuncPessoa left join ReciboFerias REC_T on "
    "REC_T.CodigoEmpresa=T_T.CodigoEmpresa and REC_T.CodigoFuncContr=T_T.CodigoFuncContr and "
    "REC_T.DataInicial=T_T.DataInicial and REC_T.DataInicialFerias=T_T.InicProgFerias and "
    "REC_T.SeqReciboFerias=T_T.SeqReciboFerias where REC_T.CodigoEmpresa IS NULL or REC_T.DataFinalFerias = "
    "T_T.FimProgFerias or REC_T.DiasFerias = T_T.DiasFerias or REC_T.DiasAbono = T_T.DiasAbono order by 1 "
    "/*CodigoEmpresa*/, 2 /*CodigoFuncContr*/, 4 /*DataInicial*/, 5 /*SeqReciboFerias*/, 6 /*InicProgFerias*/";

class TnRuvDCProgFerias : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveConsultaProgFerias; }
  std::string PegarVerificaSelecao() const override { return kSelecaoConsultaProgFerias; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
};

// The status code of a status text, ignoring case: 1 "Com Recibo",
// 2 "Sem Recibo" (also an empty text: a row the lookup does not list),
// 3 any other.
int CodigoReciboFerias(std::string_view texto);
// The status text of one schedule row, as the lookup lists it; "Sem Recibo"
// when it does not list the row. Bound parameters.
std::string ReciboFeriasDaProgramacao(int empresa, int contrato, fw::TnData dataInicial, fw::TnData inicProgFerias);
// Its code (1, 2 or 3), for the schedule's "Recibo de Férias".
int SituacaoReciboProgFerias(int empresa, int contrato, fw::TnData dataInicial, fw::TnData inicProgFerias);

}  // namespace corvane

namespace nRuvDCProgFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCProgFerias_U
