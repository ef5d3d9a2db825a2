#pragma once
// The 13th-salary pay items paid in a month other than December and the
// 13th-advance pay item each is related to (ESOCIALRELACEVENTO13FORADEZ).
// A destination serves one origin only.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoDestinoJaRelacionado =
    "O evento de destino já está relacionado. Deve ser utilizado um Evento de Destino para cada Evento Origem. \r\n"
    "Selecione outro evento de 13o. Adiantamento de destino, para o relacionamento";

class TnRuvDMeSocialRelacEvento13ForaDez : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;

 private:
  void ChecarDestinoUnico();
};

class TnRuvDCeSocialRelacEvento13ForaDez : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMeSocialRelacEvento13ForaDez_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialRelacEvento13ForaDez_U
