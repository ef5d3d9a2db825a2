/*
 * Produces the formula texts for admission fields and stores them in the field definitions of a
 * data module. Calls are chained: an Add operation checks the field's type and selects it, each
 * Expressao operation writes one formula into one slot of that field's definition, and
 * FinalExpressao ends the selection. The selected field and the parameters are the state carried
 * between calls, so a field must be selected before any expression. Parameters must be given
 * before the company and contract formulas. The texts are only composed here; the EXTERNO names
 * inside them are resolved when a formula is evaluated.
 */
#include "nRuvFieldsAddExpressionAdmissao_U.h"

#include <initializer_list>
#include <stdexcept>

#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

using namespace fw;

// Only the module's address is kept, so the module must outlive the factory. The parameters are
// shared, not copied, and may be null as long as no formula needs them.
TFactoryExpressoesAdmissao::TFactoryExpressoesAdmissao(const TnDMClientDataSet& ADataModule,
                                                       TnParamsExpressoesAdmissao params)
    : FDataModule(&ADataModule), FParams(std::move(params)) {}

std::shared_ptr<iFactoryExpressoesAdmissao> TFactoryExpressoesAdmissao::New(const TnDMClientDataSet& ADataModule,
                                                                            TnParamsExpressoesAdmissao params) {
  return std::make_shared<TFactoryExpressoesAdmissao>(ADataModule, std::move(params));
}

// This name goes into FORMSTATE, so it must be the one the running form answers to: the module's
// class name in the cloud, and the same name followed by "WizardAreaTrabalho" on the desktop.
std::string TFactoryExpressoesAdmissao::NomeFormulario() const {
  return EhCloud() ? FDataModule->NomeClasse() : FDataModule->NomeClasse() + "WizardAreaTrabalho";
}

// A missing list and an empty one are treated alike: both throw, since the formula would otherwise
// have a hole where its argument goes. Values after the first are ignored.
std::string TFactoryExpressoesAdmissao::PrimeiroParametro() const {
  if (!FParams || FParams->empty())
    throw std::logic_error("A expressão pede um parâmetro: ExpressaoParams não foi informado");
  return FParams->front();
}

std::string TFactoryExpressoesAdmissao::PegarExpressao(TnFieldsAddExpressionAdmissaoEnum AQualExpressao) const {
  // An ordinal past the last member yields an empty formula. A member added to the enum must also
  // raise kQuantidadeExpressoesAdmissao, or this test would return before the switch reaches its
  // case.
  if (static_cast<int>(AQualExpressao) >= kQuantidadeExpressoesAdmissao) return {};
  const bool cloud = EhCloud();
  const std::string formulario = NomeFormulario();
  // Only the company and contract formulas read the parameter.
  const bool pedeParametro = AQualExpressao == TnFieldsAddExpressionAdmissaoEnum::faeValueCODIGOEMPRESA ||
                             AQualExpressao == TnFieldsAddExpressionAdmissaoEnum::faeValueCODIGOFUNCCONTR;
  // Calling PrimeiroParametro() for every formula would make the ones that need no parameter throw
  // when none was given.
  const std::string primeiro = pedeParametro ? PrimeiroParametro() : std::string();
  switch (AQualExpressao) {
    case TnFieldsAddExpressionAdmissaoEnum::faeValueNumeroCTPS:
      return std::string("IF(  AND([    IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "    IGUAL (UTILIZACARTEIRADIGITAL, \"1\")" + "  ])," + "  COPY(CPFFUNC, 1, 7)" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueSerieCTPS:
      // Takes the four characters that follow the seven used for the number. With a CPF held as
      // 12345678901, the number is 1234567 and the series 8901.
      return std::string("IF(  AND([    IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "    IGUAL(UTILIZACARTEIRADIGITAL, \"1\")" + "  ])," + "  COPY(CPFFUNC, 8, 4)," + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueSiglaEstadoCTPS:
      return std::string("IF(  AND([    IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "    IGUAL (UTILIZACARTEIRADIGITAL, \"1\")" + "  ])," + "  SIGLAESTADO," + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueDataOpcaoFGTS:
      // The function reads its arguments by position: typed date, option, then whether a record is
      // being inserted. The admission date is proposed only when that last one is true.
      return std::string("EXTERNO(  \"PEGARDATAOPCAOFGTS\",  [DATAOPCAOFGTS,   OPTANTEFGTS,   IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])]" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeClearDataOpcaoFGTS:
      return std::string("AND([  NOT(VAZIO( OPTANTEFGTS )),  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])" + "])";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueTipoAdmCaged:
      // The two lists are matched by position: "1" gives 10 and "2" gives 20. Other values, and
      // forms that are not inserting, give the empty list.
      return std::string("IF(  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "  CASE(" + "    TIPOADMRAIS," + "    [\"1\", \"2\"]," + "    [10, 20]," + "    [])," + "  []" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeClearTipoAdmCaged:
      // True only when both fields already hold one of the paired values. The two platforms differ
      // in the ending: the desktop text spells out "false" for a form that is not inserting, while
      // the cloud text has no third argument.
      return std::string("IF(  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "  AND([" + "    IN( TIPOADMRAIS, [\"1\", \"2\"])," + "    IN( TIPOADMCAGED, [10, 20])" + "  ])," +
             (cloud ? std::string(")") : std::string("  \"false\"") + ")        ");
    case TnFieldsAddExpressionAdmissaoEnum::faeValueFichaReg:
      // Limited to insertion, so editing an existing contract does not ask for a new number. Types
      // 4, 5 and 8 get none.
      return std::string("IF(  AND([    IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "    NOT(IN(TIPOCONTR,[\"4\",\"5\",\"8\"]))," + "    IGUAL(REGISTROINFORM,1)" + "  ])," + "  EXTERNO(\"PEGARVALORFICHAREG\" , [CODIGOESTAB])," + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeTipoContrDiretorAposentado:
      // Mind the sense of the answer: it is true for contracts whose type is neither 4 nor 8, and
      // only while inserting or editing.
      return std::string("AND([  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "  NOT(IN(TIPOCONTR,[\"4\",\"8\"]))" + "])";
    case TnFieldsAddExpressionAdmissaoEnum::faeClearMesContribSind:
      // Two independent reasons clear the month during insertion: the annual discount answer, or a
      // contract of type 4 or 8.
      return std::string("AND([  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "  OR([" + "    EXTERNO(\"ALTEROUDESCONTOANUAL\" , [DESCANOADMISSAO, MESCONTRIBSIND, DESCCONTRIBSIND])," + "    IN(TIPOCONTR,[\"4\",\"8\"])" + "  ])" + "])";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueMesTaxaAssistencial:
      return std::string("IF(  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "  MONTHOF(DATAADM)," + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueRecebe13Sal:
      // Here the insertion flag comes first, unlike the FGTS and PIS formulas. The order has to
      // stay as PEGARVALORRECEB13SAL reads it.
      return std::string("EXTERNO(  \"PEGARVALORRECEB13SAL\",  [IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "   RECEBE13SAL," + "   TIPOCONTR]" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeClearDataInPerAquis:
      // The negation of the formula that enables the same field, so a date that may no longer be
      // typed is not left behind. Existing records keep theirs, since only insertion qualifies.
      return std::string("AND([  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\"])," + "  NOT(EXTERNO(\"HABILITARDATAINPERAQUIS\",[TIPOCONTR]))" + "])";
    case TnFieldsAddExpressionAdmissaoEnum::faeEnabledDataInPerAquis:
      return std::string("EXTERNO(\"HABILITARDATAINPERAQUIS\", [TIPOCONTR])");
    case TnFieldsAddExpressionAdmissaoEnum::faeValueDataInPerAquis:
      return std::string("EXTERNO(\"PEGARVALORDATAINPERAQUIS\",[CODIGOFUNCCONTR,CODIGOEMPRESA,TIPOCONTR])");
    case TnFieldsAddExpressionAdmissaoEnum::faeValueNumeroInscrINSS:
      // The flag covers both insertion and editing. When it is false, an empty field stays empty
      // instead of receiving the staged PIS.
      return std::string("EXTERNO(  \"PEGARPISFUNCIONARIO\",  [NUMEROINSCRINSS,   IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])]" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeMaskNumeroInscrINSSCloud:
      return std::string("IF(  NOT(VAZIO(NUMEROINSCRINSS)),  EXTERNO(\"PEGARMASCARAESPECIAIS\" , [\"ntInsFedPIS\"]),  \"\")");
    case TnFieldsAddExpressionAdmissaoEnum::faeMaskNumeroInscrINSSDesktop:
      // The desktop applies the PIS mask even to an empty number when the contract qualifies and
      // the category is not 902. Otherwise it falls back to the cloud rule, where only a filled
      // number is masked.
      return std::string("IF(  AND([    EXTERNO(\"TIPOCONTRDOMECOOPCONGRUA\" , []),    NOT(IN(CATEGESOCIAL, [\"902\"]))  ]),  EXTERNO(\"PEGARMASCARAESPECIAIS\" , [\"ntInsFedPIS\"]),  IF(    NOT(VAZIO(NUMEROINSCRINSS)),    EXTERNO(\"PEGARMASCARAESPECIAIS\" , [\"ntInsFedPIS\"]),    \"\"  ))");
    case TnFieldsAddExpressionAdmissaoEnum::faeValueTipoInscrSefip:
      return std::string("EXTERNO(  \"PEGARVALORTIPOINSCRSEFIP\",  [TIPOINSCRSEFIP,   IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])," + "   TIPOCONTR]" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeCategESocialDirigente:
      return std::string("AND([  NOT(IN( CATEGESOCIAL , [\"401\"] )),  IN(FORMSTATE(\"") + formulario + "\"), [\"dsInsert\", \"dsEdit\"])" + "])";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueCODIGOEMPRESA:
      // The parameter enters the text as it is, without quotes, so it must be valid inside a
      // formula list: "7" gives EXTERNO("PEGARVALOREMPRESA" , [7]). The call is made only while
      // CODIGOEMPRESA is empty.
      return std::string("IF(  VAZIO(CODIGOEMPRESA),  EXTERNO(\"PEGARVALOREMPRESA\" , [") + primeiro + "])," + "  \"\"" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueCODIGOFUNCCONTR:
      // Follows the company formula and reads the same first parameter, so ExpressaoParams has to
      // be called again between the two when their values differ.
      return std::string("IF(  VAZIO(CODIGOFUNCCONTR),  EXTERNO(\"PEGARVALORFUNCIONARIO\" , [") + primeiro + "])," + "  \"\"" + ")";
    case TnFieldsAddExpressionAdmissaoEnum::faeValueFalse:
      return std::string("false");
  }
  // Reached only by a value that matches no case, and answers with the same empty text as the
  // range check above.
  return {};
}

TFieldsAddExpressionAdmissao::TFieldsAddExpressionAdmissao(TnDMClientDataSet& ADataModule)
    : FDataModule(&ADataModule) {}

std::shared_ptr<TFieldsAddExpressionAdmissao> TFieldsAddExpressionAdmissao::New(TnDMClientDataSet& ADataModule) {
  return std::make_shared<TFieldsAddExpressionAdmissao>(ADataModule);
}

// The type is checked before FField changes, so a rejected field throws and leaves the previous
// selection in place. The operation's name is passed in only to make the error message point at
// the call that failed.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::Adicionar(TnField& AField, std::initializer_list<int> tipos,
                                                             const char* operacao) {
  bool aceito = false;
  for (int t : tipos) aceito = aceito || static_cast<int>(AField.DataType()) == t;
  if (!aceito) throw std::invalid_argument(std::string(operacao) + ": o campo " + AField.Nome() + " é de outro tipo");
  FField = &AField;
  return *this;
}

// The only Add operation with two accepted types: variable and fixed-length text are configured
// alike.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddStringField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::String), static_cast<int>(TnTipoCampo::FixedChar)},
                   "AddStringField");
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddSmallIntField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::SmallInt)}, "AddSmallIntField");
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddIntegerField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::Integer)}, "AddIntegerField");
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddDateField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::Date)}, "AddDateField");
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddSQLTimeStampField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::TimeStamp)}, "AddSQLTimeStampField");
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::AddFMTBCDField(TnField& AField) {
  return Adicionar(AField, {static_cast<int>(TnTipoCampo::FMTBCD)}, "AddFMTBCDField");
}

// Stops an expression that comes before any Add or after FinalExpressao. The definition is found
// again by field name on each call, so no reference to it is held between calls.
TnFieldDefinicao& TFieldsAddExpressionAdmissao::DefinicaoAtual() {
  if (!FField) throw std::logic_error("Nenhum campo em configuração: chame uma operação Add antes da expressão");
  return FDataModule->GetDefinicao(FField->Nome());
}

// A new factory is made for each expression, so it sees the parameters as they are at that moment.
// Changing them later does not rewrite formulas already stored.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::Guardar(int slot, TnFieldsAddExpressionAdmissaoEnum AQualExpressao) {
  TnFieldDefinicao& definicao = DefinicaoAtual();
  definicao.SetExpressao(static_cast<TnSlotExpressao>(slot),
                         TFactoryExpressoesAdmissao::New(*FDataModule, FParams)->PegarExpressao(AQualExpressao));
  return *this;
}

// The formula's prefix is not checked against the slot: a faeValue formula passed here would be
// stored as the clear condition.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoClear(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Clear), q);
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoEnabled(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Enabled), q);
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoMask(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Mascara), q);
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoRequired(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Required), q);
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoValue(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Valor), q);
}
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoVisible(TnFieldsAddExpressionAdmissaoEnum q) {
  return Guardar(static_cast<int>(TnSlotExpressao::Visible), q);
}

// The text goes to the definition as given, without passing through the factory, so the parameters
// have no effect on it.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::DefaultExpression(const std::string& ADefaultValue) {
  DefinicaoAtual().SetValorPadrao(ADefaultValue, true);
  return *this;
}

// Only the selection is dropped. The formulas stay in the definitions, and the parameters stay in
// force for the next field.
iFieldsAddExpressionAdmissao& TFieldsAddExpressionAdmissao::FinalExpressao() {
  FField = nullptr;
  return *this;
}

// Replaces the earlier list instead of adding to it. The new list is a separate constant copy, so
// later changes to the caller's vector have no effect.
iExpressoesAdmissao& TFieldsAddExpressionAdmissao::ExpressaoParams(const std::vector<std::string>& AParams) {
  FParams = std::make_shared<const std::vector<std::string>>(AParams);
  return *this;
}

}  // namespace corvane
