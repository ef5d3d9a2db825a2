#pragma once
// The IRRF incidence audit screen: the audit is brought up to date when it
// opens; the cards count the rows in all, to review (states 1 and 2) and
// audited (state 0) and filter the grid; only the suggestion of a row with
// a difference can be changed; "Persistir" writes the reviewed rows back and
// "Reconsultar" starts the audit over.
#include <memory>

#include "nRuvControleFiltroAud_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoSemDiferencas = "Evento não pode ser modificado, pois não possui diferenças!";
inline constexpr const char* kMsgPersistenciaRealizada = "Persistência dos eventos revisados realizada!";
inline constexpr const char* kPerguntaReconsultar =
    "Reconsultar os eventos irá afetar todos os registros que não foram revisados.\nDeseja continuar?";
inline constexpr const char* kFiltroRevisar = "STATUS = 1 OR STATUS = 2";
inline constexpr const char* kFiltroAuditados = "STATUS = 0";

class TnRuvDMAudIncidIRRF : public fw::TnDMClientDataSet, public iFiltroObservador {
 public:
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void AtualizarCards(const TValorCards& valores) override;

  const TValorCards& Cards() const { return cards_; }
  void FiltrarTodos() { Filtrar(""); }
  void FiltrarRevisar() { Filtrar(kFiltroRevisar); }
  void FiltrarAuditados() { Filtrar(kFiltroAuditados); }
  void PersistirAuditoria();
  void ReconsultarEventos();

 private:
  void Filtrar(const std::string& filtro);
  void Recontar();
  void Recarregar();

  std::unique_ptr<TnRuvControleFiltroAud> controlador_;
  TValorCards cards_;
};

// The audit as a lookup: the suggestion shown as the pay item's DIRF location.
class TnRuvDCAudIncidIRRFCon : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMAudIncidIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAudIncidIRRF_U
