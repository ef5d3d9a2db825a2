#pragma once
// The fixture of the admission writers' tests: the demo database with the
// staging tables emptied and the controller cleared, and a staged admission
// (preliminary record, required and optional data) for a new worker of the
// demo company, staged as the demo stages its own.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "nDemoAdmissao_U.h"
#include "nRuvCursoresAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

class TnAdmissaoTeste : public fw::teste::TnTesteModulo {
 protected:
  using TnColunas = TnColunasAdmissao;

  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DADOSOBRIGATORIOSADMISSAO", "DADOSNAOOBRIGATORIOSADMISSAO", "FUNCCONTRATOPRE", "DEPENDENTERASCUNHO",
              "DEPENDENTERASCUNHOKIV", "DADOSXMLADMISSAO"});
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
  }

  int Um(const std::string& sql) { return fw::ExecutarSQL(sql)->Fields(0).ComoInteger(); }

  // The first row of `sql`, column by column, into `destino`.
  void CopiarLinha(TnColunas& destino, const std::string& sql) {
    auto ds = fw::ExecutarSQL(sql);
    if (ds->IsEmpty()) return;
    for (int i = 0; i < ds->FieldCount(); ++i) destino[ds->Fields(i).Nome()] = ds->Fields(i).Valor();
  }

  // Stages the admission of contract `contrato` as the demo stages its own
  // (admitted 01/04/2026); each map's columns replace those of its table.
  void Encenar(int contrato, fw::TnValor pessoa, const TnColunas& obrigatorios = {}, const std::string& matricula = "",
               const std::string& cpf = "321.654.987-00", const TnColunas& preliminar = {},
               const TnColunas& naoObrigatorios = {}) {
    TnAdmissaoEncenada a = AdmissaoPadraoDemonstracao(Conexao(), contrato, cpf, fw::teste::Data("01/04/2026"));
    a.preliminar["CODIGOFUNCPESSOA"] = pessoa;
    if (!matricula.empty()) a.preliminar["MATRICULAESOCIAL"] = fw::TnValor(matricula);
    for (const auto& [c, v] : preliminar) a.preliminar[c] = v;
    for (const auto& [c, v] : obrigatorios) a.obrigatorios[c] = v;
    for (const auto& [c, v] : naoObrigatorios) a.naoObrigatorios[c] = v;
    Semear("FUNCCONTRATOPRE", a.preliminar);
    Semear("DADOSOBRIGATORIOSADMISSAO", a.obrigatorios);
    Semear("DADOSNAOOBRIGATORIOSADMISSAO", a.naoObrigatorios);
  }

  // The staged admission as the writers read it.
  fw::TnClientDataSet& Rascunho(int contrato, fw::TnValor pessoa, const TnColunas& obrigatorios = {},
                                const std::string& matricula = "", const std::string& cpf = "321.654.987-00") {
    Encenar(contrato, pessoa, obrigatorios, matricula, cpf);
    return Carregar(contrato);
  }
  fw::TnClientDataSet& Carregar(int contrato) {
    return cursores_.CarregarCursorRascunho({{fw::TnValor(1), fw::TnValor(contrato)}});
  }

  // The staged row of `contrato` opened by the step module `classe`, in
  // edit, with `mudancas` typed over it.
  fw::TnDMClientDataSet& EditarLinhaEncenada(const char* classe, int contrato, const TnColunas& mudancas) {
    auto& dm = Abrir<fw::TnDMClientDataSet>(classe);
    dm.Refresh();
    auto& ds = dm.nClientDataSet();
    EXPECT_TRUE(ds.Locate("CODIGOFUNCCONTR", {fw::TnValor(contrato)}));
    ds.Edit();
    for (const auto& [campo, valor] : mudancas) {
      fw::TnField& f = ds.FieldByName(campo);
      f.DefinirValor(valor.EhNulo() ? valor : valor.Converter(f.Tipo()));
    }
    return dm;
  }
  // A field's text, "(nulo)" when empty.
  static std::string Texto(fw::TnDMClientDataSet& dm, const char* campo) {
    const fw::TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string("(nulo)") : f.ComoString();
  }

  TnCursoresAdmissao cursores_;
};

// The same, each case inside a transaction 1 rolled back at its end.
class TnAdmissaoTransacaoTeste : public TnAdmissaoTeste {
 protected:
  void SetUp() override {
    TnAdmissaoTeste::SetUp();
    if (IsSkipped()) return;
    Conexao().StartTransaction(1);
  }
  void TearDown() override {
    try {
      Conexao().RollBack(1);
    } catch (...) {
    }
    TnTesteModulo::TearDown();
  }
};

}  // namespace corvane::teste
