#pragma once
// The clinical staff (CORPOCLINICO): the company-independent physicians and
// dentists who sign medical examinations and work-accident reports, with
// their professional body (ORGAOCLASSE: 1 CRM, 2 CRO, 3 RMS, 0 another),
// registration number and state (required for CRM and CRO). Outside the
// cloud build a row can be imported from a third party (Shift+F3) or a
// person with a contract (Ctrl+F3): the lookup shows, and the chosen row
// gives a new row its name, body (by the council's abbreviation) and
// registration number; closing the lookup without choosing adds no row.
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kAcaoImportarTerceiroCorpoClinico = "ImportarTerceiro";
inline constexpr const char* kAcaoImportarFuncionarioCorpoClinico = "ImportarFuncionario";

// The body of a council's abbreviation as the import writes it: 1 CRM,
// 2 CRO, 3 RMS, 0 any other.
int OrgaoClasseDoConselho(int codigoConselho);

class TnRuvDMCorpoClinico : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;

  void ImportarTerceiro();
  void ImportarFuncionario();

 private:
  // A new row from the chosen row's name, council and registration number.
  void Importar(std::string_view classeConsulta, std::string_view campoChave, std::string_view tabela,
                std::string_view campoNome);
};

class TnRuvDCCorpoClinico : public fw::TnDMConsulta {};

// The persons with a contract in the selected company, for the import.
class TnRuvDCFuncPessoaCorpoClinico : public fw::TnDMConsulta {
 public:
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

// Every third party, for the import.
class TnRuvDCTerceiroCorpoClinico : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCorpoClinico_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCorpoClinico_U
