#pragma once
// The items of a competence of a seniority table (ANUIDADEITEM): for each
// length of service in years and months and each period kind, the
// percentage or value with a minimum and a maximum (0: not limited), or, in
// a table paid by salary bands, the band with its value option and a
// multiplying factor above zero.
//
// An empty competence takes its items from the table's latest competence
// that has some ("DuplicarItens", F6), or, when the table has none, from
// another table the person picks. The copy is all or nothing: an item the
// competence refuses takes the items copied before it away again.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgMinimoMaiorMaximo = "Valor Mínimo não pode ser maior que o Valor Máximo.";
inline constexpr const char* kMsgFaixaSalarialObrigatoria = "Código de Faixa Salarial deve ser informado.";
inline constexpr const char* kMsgOpcaoValorObrigatoria = "Opção de Valor deve ser informado.";
inline constexpr const char* kMsgFatorMultiplicadorZero = "Fator Multiplicador deve ser superior a (0)zero.";
inline constexpr const char* kMsgInformeCompetenciaInicial = "Informe a Competência Inicial para o histórico!";
inline constexpr const char* kPerguntaImportarOutraTabela =
    "Histórico anterior não encontrado, deseja importar o último histórico de outra tabela?";

class TnRuvDMAnuidadeItem : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void AtualizarAcoesModulo() override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;

  // The duplication of the button: copies into the empty competence of the
  // master the items of the table's (or the picked table's) latest
  // competence with items.
  void DuplicarItens();

 private:
  bool LimitesHabilitados(const fw::TnValor& codigoAnuidade, const fw::TnValor& competencia) const;
  void ChecarFaixaSalarial();
  fw::TnAction* duplicarItens_ = nullptr;
};

class TnRuvDCAnuidadeItem : public fw::TnDMConsulta {
 public:
  std::string ChavePrimaria() const override { return "CODIGOANUIDADE;DATAINICIAL;QTDEANOS;ANUIDADES"; }
};

}  // namespace corvane

namespace nRuvDMAnuidadeItem_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAnuidadeItem_U
