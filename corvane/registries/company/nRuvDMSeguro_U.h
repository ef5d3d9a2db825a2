#pragma once
// Insurance (SEGURO) and its value classes (SEGUROCLASSE): consecutive,
// non-overlapping ranges of the insurance's limit unit, each with the
// percentage or value that applies inside it. The ranges are compared as
// numbers over the classes the module holds, saved or not.
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgLimiteInferiorMaior = "Limite Inferior não pode ser maior que Limite Superior!";

class TnRuvDMSeguro : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
};

class TnRuvDCSeguro : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMSeguroClasse : public fw::TnDMClientDataSet {
 public:
  void nClientDataSetAfterInsert() override;
  void ValidarDado() override;
};

class TnRuvDCSeguroClasse : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMSeguro_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSeguro_U
