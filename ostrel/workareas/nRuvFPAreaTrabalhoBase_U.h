#pragma once
// The form of a navigation work area (TnRuvFPAreaTrabalhoBase): the pages
// "Eventos" and "Auditorias", on the first the navigation groups "Opções",
// "Transações", "Processadas", "Carga Inicial" and "Gráficos" and the
// company-scope item (navBTodos, running nactTodasEmpresas), beside the
// detail tabs. The areas add their actions and items.
#include "platform/report/nNavegacaoAreaTrabalho_U.h"

namespace ostrel {

inline constexpr const char* kPaginaEventos = "Eventos";
inline constexpr const char* kPaginaAuditorias = "Auditorias";
inline constexpr const char* kGrupoOpcoes = "navGOpcoes";
inline constexpr const char* kGrupoTransacoes = "navGTransacoes";
inline constexpr const char* kGrupoProcessadas = "navGProcessadas";
inline constexpr const char* kGrupoInicio = "navGInicio";
inline constexpr const char* kGrupoGraficos = "navGGraficos";
inline constexpr const char* kItemTodos = "navBTodos";
inline constexpr const char* kAcaoTodasEmpresas = "nactTodasEmpresas";
inline constexpr const char* kCaptionTodasEmpresas = "&Todas as Empresas";
inline constexpr const char* kCaptionEmpresaSelecionada = "E&mpresa Selecionada";

class TnRuvFPAreaTrabalhoBase : public report::TnNavegacaoAreaTrabalho {
 public:
  TnRuvFPAreaTrabalhoBase();
  // The form shown: it starts on the events page.
  virtual void FormShow();
};

}  // namespace ostrel
