#pragma once
// "Importação XML eSocial": the contracts of the active company listed so
// that the person ticks the workers whose admission data are to be brought
// in line with the imported eSocial events. The screen lists and selects
// only: "Importar Alterações" clears the message list and changes no table,
// and the row actions have no work of their own.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeSaneamento = "dataset";
inline constexpr const char* kFerramentaImportarAlteracoes = "nActImportarAlteracoes";
inline constexpr const char* kAcaoAjustarRegistro = "ActAjustarRegistro";
inline constexpr const char* kAcaoVisualizarRegistro = "ActVisualizarRegistro";

// A source row as the grid copies it, by member name.
struct TnMapDados {
  fw::TnField* Selecionado = nullptr;
  fw::TnField* CpfFunc = nullptr;
  fw::TnField* MatriculaeSocial = nullptr;
  fw::TnField* NomeFunc = nullptr;
  fw::TnField* DataAdm = nullptr;
  fw::TnField* Ativo = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TnMapDados, Selecionado), FW_CAMPO_MAPEADO(TnMapDados, CpfFunc),
                      FW_CAMPO_MAPEADO(TnMapDados, MatriculaeSocial), FW_CAMPO_MAPEADO(TnMapDados, NomeFunc),
                      FW_CAMPO_MAPEADO(TnMapDados, DataAdm), FW_CAMPO_MAPEADO(TnMapDados, Ativo)};
  }
};

// The source statement of a company: its contracts with their person and
// ATIVO 1 when the contract has a leave in situation 7. The company is bound
// as :pCodigoEmpresa.
std::string SqlSaneamentoAdmissao();

class TnRuvDPImportacaoeSocialXMLSaneamentoAdmissao : public report::TnDMPowerParamcxGrid {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) override;

  fw::TnClientDataSet& Dados() { return Tab(kGradeSaneamento); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }
  // "Importar Alterações": empties the message list.
  void ImportarAlteracoes();

 private:
  void CarregarGrade(fw::TnClientDataSet& origem);
  void CopiarLinha(TnMapDados& mapa);

  fw::TnCartoesTela cartoes_{this};
};

}  // namespace corvane

namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImportacaoeSocialXMLSaneamentoAdmissao_U
