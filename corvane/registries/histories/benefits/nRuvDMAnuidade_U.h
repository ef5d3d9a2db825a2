#pragma once
// The seniority tables (ANUIDADE), global to the installation: how a
// completed period counts and is paid, whether the length of service is
// evaluated, whether the add-on follows salary bands (then always a value)
// and how hourly workers are paid. Its competences (nRuvDMAnuidadeHist_U)
// open under it and their items under each competence, on one screen.
//
// A new table takes the next free code; when another user saved a table
// under it meanwhile, the save takes the next one then, and the competences
// and items typed under the table go with it.
#include <cstdint>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr std::int64_t kCodigoAnuidadeMaximo = 999999;
inline constexpr const char* kMsgSemCodigoAnuidade = "Não há código livre para a Anuidade!";

class TnRuvDMAnuidade : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

// The tables by code and description: the lookup of CODIGOANUIDADE, and
// what the items' duplication offers to copy from.
class TnRuvDCAnuidade : public fw::TnDMConsulta {};

// The rows of the module's open details (and theirs) that belong to table
// `de` take the table's code `para`, before the details are saved.
void LevarDetalhesAoCodigoAnuidade(fw::TnDMClientDataSet& tabela, const fw::TnValor& de, const fw::TnValor& para);

}  // namespace corvane

namespace nRuvDMAnuidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAnuidade_U
