#pragma once
// The payroll's accounting posting screens on the posting bases
// (nDMLctoCtb_U.h): each adds its own action "Lançamentos Contábeis" in
// "02 Movimentos", whatever product modules run and with no right check.
#include "nDMLctoCtb_U.h"

namespace corvane {

class TnRuvDMLctoCtb : public TnDMLctoCtb {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnRuvDMLctoGer : public TnDMLctoGer {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

class TnRuvDMListaErro : public TnDMListaErro {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace corvane

namespace nRuvDMLctoCtb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLctoCtb_U
