#pragma once
// The vacation pay items related to the pay items of vacation advances
// (EVENTOANTECIPFERIAS) for the eSocial payment event S-1200 of layout S-1.0:
// the list of the start dates (read only) with one tab per kind of advance.
// The rows are generated and refreshed by an automatic routine, which
// overwrites what a person changes here; the form says so.
#include <array>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoAntecipFerias = "TnRuvDMEventoAntecipFerias";
inline constexpr const char* kSufixoEventoAntecipFerias = "_EventoAntecip";
inline constexpr const char* kNomeAvisoEventoAntecipFerias = "AvisoAtualizacaoAutomatica";
inline constexpr const char* kAvisoEventoAntecipFerias =
    "ATENÇÃO! \r\nAtualização automática de dados. \r\nOs dados exibidos nesta rotina são gerados e atualizados "
    "automaticamente. \r\nQuaisquer alterações realizadas pelo usuário serão automaticamente desfeitas/sobrescritas "
    "na próxima execução da rotina.";

class TnRuvDMEventoAntecipFerias : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return "DATAINICIAL"; }
  int PegarTipoObjeto() const override { return 1; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;

  // The tab of a kind (1 to 10), created with the form; nullptr before.
  fw::TnDMClientDataSet* Detalhe(int tipo) const;

 private:
  std::array<fw::TnDMClientDataSet*, 10> FDMDetalhes{};
};

}  // namespace corvane

namespace nRuvDMEventoAntecipFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoAntecipFerias_U
