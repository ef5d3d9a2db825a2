#pragma once
// The fixture of a module's tests, on both engines: a copy of the demo
// database (the run's template, nModeloDemoTeste_U.h) as the current
// context's connection, the units of the library this test program links
// started from its own package list, and the ways a person uses a module:
// open it by class name, type values, read the field error, answer
// questions.
//
//   class CargoTeste : public fw::teste::TnTesteModulo {};
//   TEST_P(CargoTeste, Grava) {
//     auto& dm = Abrir("TnRuvDMCargo");
//     EXPECT_EQ(Erro([&] { Digitar(dm, {{"DESCRCARGO", "Analista"}}); }), "");
//   }
//   TAVIREL_NOS_DOIS_MOTORES(CargoTeste);
//
// The demo database has data: a test that needs a table empty says so
// (Esvaziar) in its SetUp.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nBancoTeste_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPacote_U.h"

namespace fw::teste {

// The demo company and its calculated period, as `tavirel globals` takes them.
inline constexpr int kEmpresaDemo = 1;
inline constexpr int kPeriodoDemo = 1;
inline constexpr const char* kCompetDemoDe = "01/03/2025";
inline constexpr const char* kCompetDemoAte = "31/03/2025";

// Values as tests write them: Dec("1234.56"), Data("15/03/2025").
inline TnDecimal Dec(const char* texto) { return TnDecimal::DeTexto(texto); }
inline TnData Data(const char* br) { return *TnData::LerBR(br); }

// "FIELD: message" of a field error.
std::string ErroDoCampo(const EnField& e);

class TnTesteModulo : public TnTesteBanco {
 public:
  // What Erro gives for a silent abort (EAbort).
  static constexpr const char* kCancelado = "(cancelado)";

  // What f threw: "" when nothing, "FIELD: message" for a field error,
  // kCancelado for a silent abort, else the message.
  template <class F>
  static std::string Erro(F&& f) {
    try {
      f();
    } catch (const EnField& e) {
      return ErroDoCampo(e);
    } catch (const EAbort&) {
      return kCancelado;
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  // The same, cancelling the module's edit and pending changes after a failure.
  template <class F>
  static std::string Erro(TnDMClientDataSet& dm, F&& f) {
    std::string erro = Erro(std::forward<F>(f));
    if (!erro.empty()) dm.Cancelar();
    return erro;
  }

 protected:
  void SetUp() override;
  void TearDown() override;
  std::optional<std::string> NovoBanco() override { return BancoDemoTemporario(TipoCon()); }

  // The last unit of the package this case starts; "" starts them all.
  virtual std::string_view UltimaUnidade() const { return {}; }

  // Opens a module as the host does, by class name; it ends with the case.
  template <class T = TnDMClientDataSet>
  T& Abrir(std::string_view classe) {
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe));
  }
  // Appends a row, types each value as a person does (DigitarCampo, in
  // order) and posts it; the row stays being inserted when a step fails.
  static void Digitar(TnDMClientDataSet& dm, const TnParesCampo& campos);

  // The company, period and competence the selection publishes, through the
  // selection's own checks (as `tavirel globals` and the web client do).
  void Selecionar(int empresa, int periodo, std::string_view competDe, std::string_view competAte);
  void SelecionarDemo() { Selecionar(kEmpresaDemo, kPeriodoDemo, kCompetDemoDe, kCompetDemoAte); }

  // A class's facts as its menu item shows them: category path, caption,
  // order and right; its kind and key too when given (0, nullptr: not
  // checked). The class is opened on the selection; a failure names it. The
  // module is handed back for the checks of its own.
  struct TnFatosEsperados {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    TnDireitoClasse direito;
    int tipo = 0;
    const char* chave = nullptr;
  };
  TnDMClientDataSet& ConferirFatos(const TnFatosEsperados& e);

  // The classes the started units registered, by name.
  const std::vector<std::string>& ClassesDoPacote() const { return classesDoPacote_; }
  // Every class of the package created through the registry with the demo
  // company selected (field configuration, expressions, its statement), a
  // lookup twin read through every row, then closed; a failure names the
  // class.
  void AbrirEFecharCadaClasse();
  static void PercorrerSeConsulta(TnDM& dm);
  // "Class.FIELD" of every field a screen of the package's classes shows
  // (grids and forms leave the hidden ones out) whose caption is still its column name (neither the dictionary nor the
  // class gave it a label).
  std::vector<std::string> CamposComNomeCru();

  // From now on the questions get these answers, in order (a question
  // beyond them fails the case); the script tells what was asked.
  TnInterlocutorRoteiro& Responder(std::vector<std::string> legendas = {});

  // A row by column names only (a bound INSERT); the NOT NULL columns
  // without a default the test leaves out get a neutral value.
  void Semear(std::string_view tabela, const std::map<std::string, TnValor>& colunas);
  // Deletes every row of the tables, in the order given.
  void Esvaziar(std::initializer_list<std::string_view> tabelas);

 private:
  std::unique_ptr<TnExecucaoPacote> execucao_;
  std::unique_ptr<TnEscopoRoteiro> roteiro_;
  std::vector<std::string> classesDoPacote_;

  // The demo company selected for the classes that need it.
  void SelecionarParaAsClasses();
};

}  // namespace fw::teste
