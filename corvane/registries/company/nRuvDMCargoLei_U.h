#pragma once
// The laws of a public job title (CARGOLEI): the law that creates it, the
// ones that restructure it and the one that extinguishes it, kept in that
// order: a creation first and once, restructurings between the creation and
// the extinction, each dated no earlier than the laws above it; only the
// last law may be deleted.
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// SITGERADA
inline constexpr int kSitLeiCriacao = 1;
inline constexpr int kSitLeiExtincao = 2;
inline constexpr int kSitLeiReestruturacao = 3;

inline constexpr const char* kMsgExcluaLeis = "Exclua os registros de Lei";
inline constexpr const char* kMsgLeiInclusaoUnica = "A Inclusão da lei só pode ser registrada uma única vez.";
inline constexpr const char* kMsgLeiReestruturacao =
    "A reestruturação da lei só pode ser registrada após a Inclusão e antes da Extinção da lei.";
inline constexpr const char* kMsgLeiExtincao =
    "A Extinção da lei só pode ser registrada após a Inclusão ou Reestruturações da lei.";
inline constexpr const char* kMsgLeiData = "A data informada não pode ser inferior as datas já cadastradas.";
inline constexpr const char* kMsgLeiExcluirOrdem =
    "Só é possível excluir as leis em ordem cronológica decrescente, ou seja, primeiramente a Extinção da lei, "
    "depois as Reestruturações da lei pela data e por último a Criação da lei.";

// A detail of the job title (its right, no menu item of its own); the
// situations' value list is CARGOLEI's entry in schema/cargos.tbl.
class TnRuvDMCargoLei : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOCARGO"; }
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ChecarCargoPublicoNaNuvem();
  void ChecarCriacao();
  void ChecarReestruturacao();
  void ChecarExtincao();
  void ChecarData();
  // Over the stored rows of the row's job title (an edited row's stored
  // version, never the buffer).
  std::vector<int> LinhasDoCargo() const;
  bool TemLeiGravada(int situacao) const;
  // 1-based position of the row being saved; the number of rows when new.
  int PosicaoDoRegistro() const;
  bool Inserindo() const;
};

class TnRuvDCCargoLei : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMCargoLei_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCargoLei_U
