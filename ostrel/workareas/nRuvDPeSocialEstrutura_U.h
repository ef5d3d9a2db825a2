#pragma once
// "Consulta Estrutura eSocial" (TnRuvDPeSocialEstrutura): which tables and
// fields feed which eSocial events. No parameters; the run does nothing.
// The left tree lists the tables and their fields; picking a node lists in
// the right tree the events of the node's event list (only fields have
// one), each with its tables and fields.
#include <memory>
#include <string>
#include <vector>

#include "nObjEstrutura_U.h"
#include "platform/framework/modules/nArvoresTela_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kArvoreTabelas = "Tabelas";
inline constexpr const char* kArvoreEventos = "Eventos";

class TnRuvDPeSocialEstrutura : public report::TnDMPowerParam, public fw::ITnArvoresTela {
 public:
  TnRuvDPeSocialEstrutura();
  ~TnRuvDPeSocialEstrutura() override;

  void AfterConstruction() override;
  void DataModuleDestroy() override;

  std::vector<fw::TnArvoreTela> ArvoresTela() const override;
  void SelecionarNoArvore(std::string_view arvore, const std::vector<std::string>& caminho) override;

  const TnObjEstrutura* Tabelas() const { return FObjEstruturaTabelas.get(); }
  const TnObjEstrutura* Estrutura() const { return FObjEstruturaEventos.get(); }
  // The events the right tree lists now, in the order shown.
  const std::vector<const TnObjEstrutura*>& EventosMostrados() const { return FEventosMostrados; }

 private:
  std::unique_ptr<TnObjEstrutura> FObjEstruturaTabelas;
  std::unique_ptr<TnObjEstrutura> FObjEstruturaEventos;
  std::vector<const TnObjEstrutura*> FEventosMostrados;
};

}  // namespace ostrel

namespace nRuvDPeSocialEstrutura_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialEstrutura_U
