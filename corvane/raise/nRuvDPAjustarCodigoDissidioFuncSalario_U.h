#pragma once
// "Ajustar Código Dissídio no Histórico de Salário": the salary-history rows
// (FUNCSALARIO) without raise code that match a raise's data (the raise's
// union, the change and effect dates, the reason, the company linked to the
// raise and the contracts chosen), listed in a grid where the person ticks
// those that belong to the raise; "Efetivar Ajustes" writes the raise code
// into the ticked rows in one transaction, all or none. The panel's union is
// the raise's (expression function "BUSCARSINDICATO").
//
// Reads FUNCSALARIO with the contract's unions, person, company and reason,
// and SINDDISSIDIOEMPRESA; writes FUNCSALARIO.CODIGOSINDDISSIDIOEMP.
#include <cstdint>
#include <string>

#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamcxTab_U.h"

namespace corvane {

inline constexpr const char* kClasseAjustarCodigoDissidio = "TnRuvDPAjustarCodigoDissidioFuncSalario";
inline constexpr const char* kGradeAjusteDissidio = "cdsResultado";
inline constexpr const char* kFerramentaEfetivarAjuste = "nActEfetivarAjuste";
inline constexpr const char* kCaptionEfetivarAjuste = "Efetivar Ajustes";
inline constexpr const char* kFuncaoBuscarSindicato = "BUSCARSINDICATO";
inline constexpr const char* kMsgEmpresaNaoVinculadaDissidio =
    "Empresa selecionada não está vinculada no Passo 4 \"Empresa\" do Cadastro do Díssidio. Revise!";
inline constexpr const char* kMsgAjusteConcluido = "Processo concluído com Sucesso!";
inline constexpr const char* kMsgErroAtualizacaoSalarios =
    "Ocorreu erro na atualização de salários. Contate o suporte.";

// The listing's row as the filling reads it (SEQUENCIAL has no column in it).
struct TnMapCurDados {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* CODIGOFUNCCONTR = nullptr;
  fw::TnField* DATAINICIAL = nullptr;
  fw::TnField* DATAEFEITO = nullptr;
  fw::TnField* SEQ = nullptr;
  fw::TnField* CODIGOMOTIVO = nullptr;
  fw::TnField* TIPOSALARIO = nullptr;
  fw::TnField* VALORSAL = nullptr;
  fw::TnField* ANTECSAL = nullptr;
  fw::TnField* NOMEFUNC = nullptr;
  fw::TnField* NOMEEMPRESA = nullptr;
  fw::TnField* DESCRMOTIVO = nullptr;
  fw::TnField* SEQUENCIAL = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TnMapCurDados, CODIGOEMPRESA), FW_CAMPO_MAPEADO(TnMapCurDados, CODIGOFUNCCONTR),
                      FW_CAMPO_MAPEADO(TnMapCurDados, DATAINICIAL),   FW_CAMPO_MAPEADO(TnMapCurDados, DATAEFEITO),
                      FW_CAMPO_MAPEADO(TnMapCurDados, SEQ),           FW_CAMPO_MAPEADO(TnMapCurDados, CODIGOMOTIVO),
                      FW_CAMPO_MAPEADO(TnMapCurDados, TIPOSALARIO),   FW_CAMPO_MAPEADO(TnMapCurDados, VALORSAL),
                      FW_CAMPO_MAPEADO(TnMapCurDados, ANTECSAL),      FW_CAMPO_MAPEADO(TnMapCurDados, NOMEFUNC),
                      FW_CAMPO_MAPEADO(TnMapCurDados, NOMEEMPRESA),   FW_CAMPO_MAPEADO(TnMapCurDados, DESCRMOTIVO),
                      FW_CAMPO_MAPEADO(TnMapCurDados, SEQUENCIAL)};
  }
};

class TnRuvDPAjustarCodigoDissidioFuncSalario : public report::TnDMPowerParamcxTab {
 public:
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Executar() override;

  // Writes the raise code into the ticked rows ("Efetivar Ajustes").
  void nActEfetivarAjusteExecute();
  fw::TnClientDataSet& Resultado() { return Tab(kGradeAjusteDissidio); }

 private:
  void LerParametros();
  void DoProcess();
  void PreencherResultado();
  std::string MontarListagem(fw::TnParametros& parametros) const;

  std::string FEmpresas, FFuncs;
  std::int64_t FCodigoSindDissidio = 0;
  int FCodigoSindicato = 0, FCodigoMotivo = 0;
  fw::TnData FDataAlteracao, FDataInicialEfeito;
};

}  // namespace corvane

namespace nRuvDPAjustarCodigoDissidioFuncSalario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAjustarCodigoDissidioFuncSalario_U
