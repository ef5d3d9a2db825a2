#pragma once
// Attendance bonus in three levels: the bonus (ASSIDUIDADE) with how it is
// paid on vacations, terminations and 13th salary and whether length of
// service and a value limit count; the competences from which a set of bands
// applies (ASSIDUIDADEITEM, a detail of the bonus); and per competence the
// bands (ASSIDUIDADEDETALHE, a detail of the competence, shown under its grid):
// for a situation code, a range of absence days and what the worker gets.
// Every saved row is typed (ORIGEMDADO 2); the framework stamps who and when.
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// The reference columns of a band and the forms of calculation each applies
// to (a form left empty counts as 0).
bool ReferenciaSeAplica(std::string_view coluna, int formaCalculo);

// The three levels' audit columns: a new row starts with the user and the
// time (so that it can be posted without a signed-in user), and every saved
// row is typed.
class TnRuvDMAssiduidadeBase : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void nClientDataSetBeforePost() override;
};

class TnRuvDMAssiduidade : public TnRuvDMAssiduidadeBase {
 public:
  void DataModuleCreate() override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

class TnRuvDMAssiduidadeItem : public TnRuvDMAssiduidadeBase {
 public:
  void DataModuleCreate() override;
};

class TnRuvDMAssiduidadeDetalhe : public TnRuvDMAssiduidadeBase {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // Shows the value limit and the length of service exactly when the bonus
  // evaluates them.
  void MostrarColunasDoBonus(const fw::TnDMClientDataSet& bonus);

 private:
  int FormaCalculo() const;
  void LimparReferenciasQueNaoSeAplicam();
  void ConfigurarReferencias();
};

}  // namespace corvane

namespace nRuvDMAssiduidade_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMAssiduidade_U
