#pragma once
// The tests' fixture of the job-title and contract-type registries: a fresh
// database with their tables and the tables they read, the units started
// (classes and statements registered) and company 1 selected.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "../../platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "nBancoTeste_U.h"
#include "nDicionario_U.h"
#include "nInstanciasDM_U.h"
#include "nRuvDMCBO_U.h"
#include "nRuvDMCargoEmpresa_U.h"
#include "nRuvDMCargoLei_U.h"
#include "nRuvDMCargo_U.h"
#include "nRuvDMFuncaoEmpresa_U.h"
#include "nRuvDMFuncao_U.h"
#include "nRuvDMTipoContratoEmpresa_U.h"
#include "nRuvDMTipoContrato_U.h"
#include "nUtilSQL_U.h"

namespace fw::teste {

class TnTesteCargosContratos : public TnTesteBanco {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();  // the eSocial checks of the saves read them
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"CBO", "CARGO", "CARGOLEI", "FUNCAO", "CARGOEMPRESA", "FUNCAOEMPRESA", "TIPOCONTRATO",
                  "TIPOCONTRATOEMPRESA", "FUNCCARGO", "FUNCCONTRATO", "ALTERACAOSEFIP", "SELECAO", "ESOCIALCFG",
                  "ESOCIALTRANSACAO", "ESOCIALDADOS", "ESOCIALXML", "ESOCIALDADOSS1030", "ESOCIALDADOSS1040"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Contexto().DefinirUsuario(1, "teste");
    for (const auto& u : kUnidades) u.inicializar();
    iniciadas_ = true;
  }
  void TearDown() override {
    if (iniciadas_) {
      for (const char* c : {"TnRuvDMCargo", "TnRuvDCCargo", "TnRuvDMCBO", "TnRuvDCCBO", "TnRuvDMFuncao", "TnRuvDCFuncao",
                            "TnRuvDMCargoLei", "TnRuvDMCargoEmpresa", "TnRuvDMFuncaoEmpresa", "TnRuvDMTipoContrato",
                            "TnRuvDCTipoContrato", "TnRuvDMTipoContratoEmpresa"})
        InstanciasDM(Contexto()).DestruirDMDefinitivo(c);
      for (auto u = std::rbegin(kUnidades); u != std::rend(kUnidades); ++u) u->finalizar();
    }
    TnTesteBanco::TearDown();
  }

  // Opens a registry as the host does, by class name.
  template <class T>
  T& Abrir(const char* classe) {
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe));
  }

  // Inserts a row filling every required column the test leaves out with
  // a plain value of its type, so tests name only what matters to them.
  void InserirLinha(const char* tabela, std::initializer_list<std::pair<const char*, TnValor>> valores) {
    const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
    std::string colunas, marcas;
    TnParametros p;
    for (const TnColunaDef& c : def.colunas) {
      const TnValor* dado = nullptr;
      for (const auto& [nome, v] : valores)
        if (IguaisSemCaixa(nome, c.nome)) dado = &v;
      if (!dado && (!c.obrigatorio || !c.padrao.empty())) continue;
      colunas += (colunas.empty() ? "" : ", ") + c.nome;
      marcas += (marcas.empty() ? ":" : ", :") + c.nome;
      p.Adicionar(c.nome, dado ? *dado : ValorSimples(c.tipo.tipo));
    }
    ExecutarSQLDireto("INSERT INTO " + def.nome + " (" + colunas + ") VALUES (" + marcas + ")", p);
  }

  // A contract of company 1 whose job-title history holds the job from the date.
  void ContratoComCargo(int contrato, int cargo, const char* data, const char* dataDem = nullptr, int funcao = 0) {
    InserirLinha("FUNCCONTRATO", {{"CODIGOEMPRESA", 1},
                                  {"CODIGOFUNCCONTR", contrato},
                                  {"DATADEM", dataDem ? TnValor(*TnData::LerBR(dataDem)) : TnValor()}});
    HistoricoCargo(contrato, cargo, data, funcao);
  }
  void HistoricoCargo(int contrato, int cargo, const char* data, int funcao = 0) {
    InserirLinha("FUNCCARGO", {{"CODIGOEMPRESA", 1},
                               {"CODIGOFUNCCONTR", contrato},
                               {"DATAINICIAL", *TnData::LerBR(data)},
                               {"CODIGOCARGO", cargo},
                               {"CODIGOFUNCAO", funcao}});
  }
  void NovoCargo(int codigo, const char* cbo94) {
    InserirLinha("CARGO", {{"CODIGOCARGO", codigo},
                           {"DATAINICIAL", TnData::DeAnoMesDia(2024, 1, 1)},
                           {"DESCRCARGO", "Cargo " + std::to_string(codigo)},
                           {"CBO", "411005"},
                           {"CBO94", cbo94 ? TnValor(cbo94) : TnValor()}});
  }

 private:
  static TnValor ValorSimples(TnTipoCampo tipo) {
    switch (tipo) {
      case TnTipoCampo::Date:
        return TnData::DeAnoMesDia(2024, 1, 1);
      case TnTipoCampo::TimeStamp:
        return TnDataHora(TnData::DeAnoMesDia(2024, 1, 1));
      case TnTipoCampo::String:
      case TnTipoCampo::FixedChar:
        return "1";
      default:
        return std::int16_t{1};
    }
  }

  struct TnUnidadeTeste {
    void (*inicializar)();
    void (*finalizar)();
  };
  static constexpr TnUnidadeTeste kUnidades[] = {
      {nRuvDMCBO_U::Inicializar, nRuvDMCBO_U::Finalizar},
      {nRuvDMFuncao_U::Inicializar, nRuvDMFuncao_U::Finalizar},
      {nRuvDMCargo_U::Inicializar, nRuvDMCargo_U::Finalizar},
      {nRuvDMCargoLei_U::Inicializar, nRuvDMCargoLei_U::Finalizar},
      {nRuvDMCargoEmpresa_U::Inicializar, nRuvDMCargoEmpresa_U::Finalizar},
      {nRuvDMFuncaoEmpresa_U::Inicializar, nRuvDMFuncaoEmpresa_U::Finalizar},
      {nRuvDMTipoContrato_U::Inicializar, nRuvDMTipoContrato_U::Finalizar},
      {nRuvDMTipoContratoEmpresa_U::Inicializar, nRuvDMTipoContratoEmpresa_U::Finalizar},
  };
  bool iniciadas_ = false;
};

}  // namespace fw::teste
