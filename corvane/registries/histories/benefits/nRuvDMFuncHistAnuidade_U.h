#pragma once
// A contract's seniority add-on entries (FUNCHISTANUIDADE, "Anuidades
// Diversas"), kept while the company uses the seniority tables
// (gSistemaAnuidade "1"). Each entry runs from a start to an optional end
// and points at a seniority table, or at a length-of-service table, or
// carries its own kind, value and period kind.
//
// The entries form two tracks that never meet: length of service (a
// length-of-service table, or neither table with period kind "0") and
// add-ons (every other entry). Within its track an entry starts after the
// previous one has ended, and a track with an entry of situation "0" takes
// no other.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncHistAnuidadeOutros = "FuncHistAnuidade01";

inline constexpr const char* kMsgHistoricoAnteriorSemDataFinal =
    "Para inserir um novo histórico a data final do histórico anterior deve ser preenchida.";
inline constexpr const char* kPerguntaHistoricoSemDataFinal =
    "Fucnionario com histório sem data final\nDeseja realmente gravar esta alteração?";
inline constexpr const char* kMsgInicioDentroDoAnterior =
    "A data de início deve ser maior que o fim do histórico anterior";
inline constexpr const char* kMsgHistoricoNaoPossui =
    "Funcionário com situação de histório \"Não Possui\"\nNão é possível inserir novos históricos";

class TnRuvDMFuncHistAnuidade : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DataModuleDestroy() override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

 private:
  void ChecarOutrosHistoricos();
  void RotularValor();
  // The contract's other entries, read on the first check and again on
  // every later one.
  std::unique_ptr<fw::TnClientDataSet> curHistorico_;
};

class TnRuvDCFuncHistAnuidade : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
};

}  // namespace corvane

namespace nRuvDMFuncHistAnuidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncHistAnuidade_U
