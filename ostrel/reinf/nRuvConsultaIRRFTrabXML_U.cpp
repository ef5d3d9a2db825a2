/*
 * Turns the stored XML of EFD-Reinf transactions into rows: the totals of each return, and the
 * dividend payments sent without withheld tax. Both public readers create an empty dataset and
 * hand it to Percorrer, which runs the XML statement and calls LerRetorno or LerEnvio for each
 * transaction. Company and competence must be set beforehand, as they select the transactions. The
 * readers share FXMLDocument, which CarregarXML replaces each time, so one object works on one
 * document at a time.
 */
#include "nRuvConsultaIRRFTrabXML_U.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "nEFDReinfDemonstrativoEvento_U.h"
#include "nRuvConsultaIRRFTrabSQLEFDReinf_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace ostrel {

namespace {

// The totals of a return's establishment, one periodicity each, in the
// order they are read: its element, its receita-code element, its tax group.
struct TnPeriodicidadeRetornoIRRF {
  const char* totais;
  // Also a part of other element names: CRMen leads to vlrBaseCRMen and vlrCRMenInf.
  const char* receita;
  const char* tributo;
};
constexpr std::array<TnPeriodicidadeRetornoIRRF, 5> kPeriodicidadesRetornoIRRF{{
    {"totApurDia", "CRDia", "totApurTribDia"},
    {"totApurSem", "CRSem", "totApurTribSem"},
    {"totApurDec", "CRDec", "totApurTribDec"},
    {"totApurQui", "CRQui", "totApurTribQui"},
    {"totApurMen", "CRMen", "totApurTribMen"},
}};

constexpr int kNaturezaDividendosIRRF = 12001;

bool MesmoNomeIRRF(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b. The unsigned char parameters keep bytes above 127 from reaching tolower as
  // negative values, which is undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The first child of that local name, letter case ignored.
bookkeeping::TnNoXmlRetorno FilhoIRRF(const bookkeeping::TnNoXmlRetorno& no, std::string_view nome) {
  // An empty node gives an empty node back, so calls can be nested without a test at each level.
  if (no)
    for (const auto& filho : no.Filhos())
      if (MesmoNomeIRRF(filho.Nome(), nome)) return filho;
  return {};
}

// A missing child and an empty one both give an empty string.
std::string TextoFilhoIRRF(const bookkeeping::TnNoXmlRetorno& no, std::string_view nome) {
  const bookkeeping::TnNoXmlRetorno filho = FilhoIRRF(no, nome);
  return filho ? filho.Valor() : std::string();
}

// Company, transaction and inscription of the statement row.
void CopiarOrigemIRRF(const fw::TnClientDataSet& origem, fw::TnClientDataSet& destino) {
  // Both result datasets have these three columns. The destination must already be on a row opened
  // by Append.
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "INSCRFEDERAL"})
    destino.FieldByName(campo).DefinirValor(origem.FieldByName(campo).Valor());
}

}  // namespace

// Hands ValorReinf a decimal comma. A point is taken as the decimal mark only when there is no
// comma: "1234.56" becomes "1234,56", while "1.234,56" and "1234" pass unchanged.
fw::TnDecimal ValorXMLConsultaIRRF(std::string_view texto) {
  if (texto.find(',') == std::string_view::npos && texto.find('.') != std::string_view::npos) {
    std::string comVirgula(texto);
    std::replace(comVirgula.begin(), comVirgula.end(), '.', ',');
    return ValorReinf(comVirgula);
  }
  return ValorReinf(texto);
}

std::shared_ptr<iConsultaIRRFTrabXML> TnRuvConsultaIRRFTrabXML::New() {
  return std::make_shared<TnRuvConsultaIRRFTrabXML>();
}

iConsultaIRRFTrabXML& TnRuvConsultaIRRFTrabXML::SetarCodigoEmpresa(int codigo) {
  FCodigoEmpresa = codigo;
  return *this;
}

iConsultaIRRFTrabXML& TnRuvConsultaIRRFTrabXML::SetarCompetencia(const fw::TnData& competencia) {
  FCompetencia = competencia;
  return *this;
}

// Must run before SelecionarNos, which uses FXMLDocument without testing it. The stored text is
// decompressed first; if that or the load throws, the previous document is already gone.
void TnRuvConsultaIRRFTrabXML::CarregarXML(std::string_view armazenado) {
  FXMLDocument = std::make_unique<bookkeeping::TneSocialXmlRetorno>();
  FXMLDocument->LoadXML(bookkeeping::DescompactarXML(armazenado));
}

std::vector<bookkeeping::TnNoXmlRetorno> TnRuvConsultaIRRFTrabXML::SelecionarNos(std::string_view caminho) const {
  return bookkeeping::TnXmlUtils::SelectNodes(FXMLDocument->DocumentElement(),
                                              bookkeeping::TnXmlUtils::MontarXPath(caminho));
}

// In XPath a path starting with a slash begins at the document root whatever the context node; the
// leading point ties it to this node, so each total reads its own values.
std::string TnRuvConsultaIRRFTrabXML::LerTextoNo(const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho) {
  return bookkeeping::TnXmlUtils::GetText(no, "." + bookkeeping::TnXmlUtils::MontarXPath(caminho));
}

// Owns destino while the rows are filled and returns it at the end. If a reader throws, the partly
// filled dataset is released and the caller gets the exception instead.
std::unique_ptr<fw::TnClientDataSet> TnRuvConsultaIRRFTrabXML::Percorrer(
    std::unique_ptr<fw::TnClientDataSet> destino, std::string_view coluna,
    void (TnRuvConsultaIRRFTrabXML::*ler)(std::string_view, const fw::TnClientDataSet&, fw::TnClientDataSet&)) {
  std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> sql = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
  sql->SetarCodigoEmpresa(FCodigoEmpresa).SetarCompetencia(FCompetencia);
  std::unique_ptr<fw::TnClientDataSet> cursor = fw::ExecutarSQLRO(sql->PegarSQLXMLEFDReinf());
  try {
    // The column's text is lent to the reader for this call only, so a reader must not keep the
    // view.
    for (cursor->First(); !cursor->Eof(); cursor->Next())
      (this->*ler)(cursor->FieldByName(coluna).ComoString(), *cursor, *destino);
  } catch (...) {
    // Repeated on the error path because the rethrow skips the call after the loop.
    fw::DestruirSQL(cursor);
    throw;
  }
  fw::DestruirSQL(cursor);
  return destino;
}

std::unique_ptr<fw::TnClientDataSet> TnRuvConsultaIRRFTrabXML::PegarCdsXMLRetorno() {
  // Used only to create the empty dataset, so it gets no company or competence; Percorrer sets
  // them on its own object.
  std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> sql = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
  return Percorrer(sql->CriarCdsXMLRetorno(), "XMLRETORNO", &TnRuvConsultaIRRFTrabXML::LerRetorno);
}

std::unique_ptr<fw::TnClientDataSet> TnRuvConsultaIRRFTrabXML::PegarCdsXMLEnvio() {
  std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> sql = TnRuvConsultaIRRFTrabSQLEFDReinf::New();
  return Percorrer(sql->CriarCdsXMLEnvio(), "XML", &TnRuvConsultaIRRFTrabXML::LerEnvio);
}

// Appends one row per total element, without summing equal receitas. For the monthly entry, each
// totApurMen gives its code from CRMen, its base from vlrBaseCRMen and its value from
// totApurTribMen.vlrCRMenInf.
void TnRuvConsultaIRRFTrabXML::LerRetorno(std::string_view xml, const fw::TnClientDataSet& origem,
                                          fw::TnClientDataSet& destino) {
  CarregarXML(xml);
  for (const auto& p : kPeriodicidadesRetornoIRRF)
    for (const auto& no : SelecionarNos(std::string("Reinf.evtRet.infoTotal.ideEstab.") + p.totais)) {
      destino.Append();
      CopiarOrigemIRRF(origem, destino);
      destino.FieldByName("CODIGORECEITA").DefinirValor(fw::TnValor(fw::InteiroDeTextoOuZero(LerTextoNo(no, p.receita))));
      destino.FieldByName("CODIGONATUREZARENDIMENTO")
          .DefinirValor(fw::TnValor(fw::InteiroDeTextoOuZero(LerTextoNo(no, "natRend"))));
      EscreverValor(&destino.FieldByName("VALORBASECALCULOEFDREINF"),
                    ValorXMLConsultaIRRF(LerTextoNo(no, std::string("vlrBase") + p.receita)));
      EscreverValor(&destino.FieldByName("VALOREFDREINF"),
                    ValorXMLConsultaIRRF(LerTextoNo(no, std::string(p.tributo) + ".vlr" + p.receita + "Inf")));
      destino.Post();
    }
}

// Appends one row per infoPgto of the payments of nature 12001 that had no tax withheld; other
// payments leave no row.
void TnRuvConsultaIRRFTrabXML::LerEnvio(std::string_view xml, const fw::TnClientDataSet& origem,
                                        fw::TnClientDataSet& destino) {
  CarregarXML(xml);
  for (const auto& evento : FXMLDocument->DocumentElement().Filhos()) {
    if (!MesmoNomeIRRF(evento.Nome(), "evtRetPF")) continue;
    // Takes the first establishment and its first beneficiary; if either is missing the event is
    // skipped.
    const bookkeeping::TnNoXmlRetorno beneficiario = FilhoIRRF(FilhoIRRF(evento, "ideEstab"), "ideBenef");
    if (!beneficiario) continue;
    for (const auto& pagamento : beneficiario.Filhos()) {
      if (!MesmoNomeIRRF(pagamento.Nome(), "idePgto")) continue;
      if (fw::InteiroDeTextoOuZero(TextoFilhoIRRF(pagamento, "natRend")) != kNaturezaDividendosIRRF) continue;
      const std::vector<bookkeeping::TnNoXmlRetorno> filhos = pagamento.Filhos();
      // One positive vlrIR excludes the whole idePgto: with two infoPgto, one with 150,00 of tax
      // and one with zero, neither gives a row.
      const bool retido = std::any_of(filhos.begin(), filhos.end(), [](const bookkeeping::TnNoXmlRetorno& f) {
        return MesmoNomeIRRF(f.Nome(), "infoPgto") && ValorXMLConsultaIRRF(TextoFilhoIRRF(f, "vlrIR")) > fw::TnDecimal();
      });
      if (retido) continue;
      for (const auto& info : filhos) {
        if (!MesmoNomeIRRF(info.Nome(), "infoPgto")) continue;
        destino.Append();
        CopiarOrigemIRRF(origem, destino);
        destino.FieldByName("CODIGONATUREZARENDIMENTO").DefinirValor(fw::TnValor(kNaturezaDividendosIRRF));
        // The gross income is written, since these payments have no tax to compare.
        EscreverValor(&destino.FieldByName("VALOREFDREINF"), ValorXMLConsultaIRRF(TextoFilhoIRRF(info, "vlrRendBruto")));
        destino.Post();
      }
    }
  }
}

}  // namespace ostrel
