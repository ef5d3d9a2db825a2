#pragma once
// The lookup of the vacation schedule's rows with the values a vacation
// receipt takes from one: the receipt's "Buscar Programação de Férias"
// picks a row through it.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaProgFeriasRecibo = "Recibo Programação de Férias";
inline constexpr const char* kChaveConsultaProgFeriasRecibo = "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;INICPROGFERIAS";
inline constexpr const char* kIndiceConsultaProgFeriasRecibo = "CodigoEmpresa;CodigoFuncContr;DataInicial;InicProgFerias";

inline constexpr const char* kSQLConsultaProgFeriasRecibo =
    "Select T_T.CodigoEmpresa,T_T.CodigoFuncContr,TAB_1.NomeFunc NomeFunc,T_T.DataInicial,T_T.InicProgFerias,"
    "T_T.FimProgFerias,T_T.DiasFerias,T_T.DiasAbono,T_T.DataAbono,T_T.PagaAdto13,T_T.DataRetornoFerias,T_T.DataPgto,"
    "T_T.DescAdto,T_T.DiasDobroFerias,T_T.DiasDobroAbono,T_T.DescTaxaSind,T_T.CompetInicial,T_T.DescontParcela,"
    "T_T.NumeroParcela, T_T.DescParVale from ProgFerias T_T join FuncContrato TAB_0 on "
    "T_T.CodigoEmpresa=TAB_0.CodigoEmpresa and T_T.CodigoFuncContr=TAB_0.CodigoFuncContr join FuncPessoa TAB_1 on "
    "TAB_1.CodigoFuncPessoa=TAB_0.CodigoFuncPessoa order by 1 /*CodigoEmpresa*/, 2 /*CodigoFuncContr*/, 4 "
    "/*DataInicial*/, 5 /*InicProgFerias*/ ";

class TnRuvDCProgFeriasRecibo : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveConsultaProgFeriasRecibo; }
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDCProgFeriasRecibo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCProgFeriasRecibo_U
