#pragma once
// The fixture of the complete registration's tests: the demo database with
// the demo company selected and the library's units started, and the
// screen opened as the menu opens it.
#include "nRuvDMFuncionarioINS_U.h"

#include <algorithm>

#include "platform/framework/modules/nOperacoesModulo_U.h"

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnFuncionarioINSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    iniciado_ = true;
    SelecionarDemo();
  }
  void TearDown() override {
    if (iniciado_) fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
    TnTesteModulo::TearDown();
  }

  bool iniciado_ = false;

  TnRuvDMFuncionarioINS& Cadastro() { return Abrir<TnRuvDMFuncionarioINS>("TnRuvDMFuncionarioINS"); }
  // The fields of a whole new worker of the demo company, as a clerk types
  // them: person, contract, job, place, schedule, union, the mother's name.
  static fw::TnParesCampo CamposNovoFuncionario() {
    return {{"NOMEFUNCGRAVA", "Fernanda Alves"}, {"CPFFUNC", "52998224725"}, {"DATANASC", "10/05/1995"},
            {"SEXO", "2"}, {"GRAUINSTR", "7"}, {"NACIONALIDADE", "10"}, {"SIGLAESTADONASC", "SP"},
            {"CODIGOMUNICNASC", "1"}, {"MAE", "Maria Alves"}, {"CEPFUNC", "01001000"}, {"CODIGOTIPOLOGRAD", "1"},
            {"ENDERFUNC", "Rua das Flores"}, {"NUMEROENDER", "10"}, {"SIGLAESTADO", "SP"}, {"CODIGOMUNIC", "1"},
            {"CODIGOTIPOCONTR", "1"}, {"DATAADM", "02/03/2026"}, {"TEMPOPARCIAL", "0"}, {"REGIMEPREV", "1"},
            {"REGIMETRAB", "1"}, {"CADASTRATREICAP", "0"}, {"CODIGOCARGO", "3"}, {"CODIGOESTAB", "1"},
            {"CLASSIFORGAN", "1"}, {"TIPOADM", "1"}, {"INDICATADM", "1"}, {"CODIGOESCALA", "2"}, {"REGIMEJOR", "1"},
            {"CODIGOSIND", "1"}, {"CODIGOLOCALCTB", "0"}, {"AGENTENOCIVO", "00"}};
  }
  // That worker, with the advance and the journey kind, typed field by field
  // on a new row, left unposted: saving posts it. `trocas` replace a typed
  // value (an empty one leaves the field untyped), or follow the others.
  void DigitarNovoFuncionario(TnRuvDMFuncionarioINS& dm, const fw::TnParesCampo& trocas = {}) {
    fw::TnParesCampo campos = CamposNovoFuncionario();
    for (const auto& par : fw::TnParesCampo{{"RECEBEADTO", "1"}, {"PERCADTO", "40"}, {"TIPOJORNADA", "2"}})
      campos.push_back(par);
    for (const auto& troca : trocas) {
      auto it = std::find_if(campos.begin(), campos.end(), [&](const auto& c) { return c.first == troca.first; });
      if (it != campos.end())
        it->second = troca.second;
      else
        campos.push_back(troca);
    }
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos)
      if (!texto.empty()) fw::DigitarCampo(dm, campo, texto);
  }
  // The screen with a new row started, as the insert button leaves it.
  TnRuvDMFuncionarioINS& NovoCadastro() {
    TnRuvDMFuncionarioINS& dm = Cadastro();
    dm.nClientDataSet().Append();
    return dm;
  }
};

}  // namespace corvane::teste
