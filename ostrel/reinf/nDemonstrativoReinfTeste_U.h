#pragma once
// For the tests of the EFD-Reinf statements: events and returns built to
// the official layouts v2_01_02 (R-2010 ... R-2060, R-4010, the evtTotal
// return wrapped as the lot stores it, the evtTotalContrib of a closing),
// the older returns whose xmlns names v1_04_00 or v1_05_01, the
// transactions of a month seeded as the layer records them, and an output
// dataset with the columns and types the statements screen gives its grids.
// Amounts are written as the layouts do ("1000,00"). Every builder's
// document validates (Validar) against its schema, the signature in the
// layout's form only.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nEventosReinf_U.h"
#include "platform/bookkeeping/testsupport/nRetornosReinfTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "nEFDReinfDemonstrativoEvento_U.h"

namespace ostrel::teste_demonstrativo {

inline constexpr const char* kIdEventoTeste = "ID1123456780000002025031510000000001";
inline constexpr const char* kCNPJEstabTeste = "12345678000190";

inline std::string EspacoReinf(const char* leiaute) {
  return std::string("http://www.reinf.esocial.gov.br/schemas/") + leiaute + "/v2_01_02";
}

// The event's root and its identification, indRetif 1 or 2 (a
// rectification carries the receipt it rectifies).
inline std::string AbrirEvento(const char* leiaute, const char* evento, int indRetif) {
  std::string r = "<Reinf xmlns=\"" + EspacoReinf(leiaute) + "\"><" + evento + " id=\"" + kIdEventoTeste +
                  "\"><ideEvento><indRetif>" + std::to_string(indRetif) + "</indRetif>";
  if (indRetif == 2) r += "<nrRecibo>1-00-2025-0003-1</nrRecibo>";
  return r + "<perApur>2025-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
             "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>";
}
inline std::string FecharEvento(const char* evento) {
  return std::string("</") + evento + ">" + bookkeeping::teste::AssinaturaFormalTeste(kIdEventoTeste) + "</Reinf>";
}
// An optional element: left out when the value is empty.
inline std::string Opcional(const char* elemento, const std::string& valor) {
  if (valor.empty()) return {};
  return std::string("<") + elemento + ">" + valor + "</" + elemento + ">";
}

struct TnPrestadorTeste {
  std::string cnpj = "11222333000181";
  std::string base = "1000,00";
  std::string retPrinc = "110,00";
  std::string retAdic;
  std::string nRetPrinc;
  std::string nRetAdic;
};
// R-2010 of one provider.
inline std::string EventoR2010(const TnPrestadorTeste& p, int indRetif = 1) {
  return AbrirEvento("evtTomadorServicos", "evtServTom", indRetif) +
         "</ideContri><infoServTom><ideEstabObra><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste +
         "</nrInscEstab><indObra>0</indObra><idePrestServ><cnpjPrestador>" + p.cnpj +
         "</cnpjPrestador><vlrTotalBruto>" + p.base + "</vlrTotalBruto><vlrTotalBaseRet>" + p.base +
         "</vlrTotalBaseRet><vlrTotalRetPrinc>" + p.retPrinc + "</vlrTotalRetPrinc>" +
         Opcional("vlrTotalRetAdic", p.retAdic) + Opcional("vlrTotalNRetPrinc", p.nRetPrinc) +
         Opcional("vlrTotalNRetAdic", p.nRetAdic) +
         "<indCPRB>0</indCPRB><nfs><serie>1</serie><numDocto>10</numDocto><dtEmissaoNF>2025-03-10</dtEmissaoNF>"
         "<vlrBruto>" + p.base + "</vlrBruto><infoTpServ><tpServico>100000001</tpServico><vlrBaseRet>" + p.base +
         "</vlrBaseRet><vlrRetencao>" + p.retPrinc + "</vlrRetencao></infoTpServ></nfs></idePrestServ>"
         "</ideEstabObra></infoServTom>" + FecharEvento("evtServTom");
}

// R-2020 of one customer (the same amounts' names).
inline std::string EventoR2020(const TnPrestadorTeste& p, int indRetif = 1) {
  return AbrirEvento("evtPrestadorServicos", "evtServPrest", indRetif) +
         "</ideContri><infoServPrest><ideEstabPrest><tpInscEstabPrest>1</tpInscEstabPrest><nrInscEstabPrest>" +
         kCNPJEstabTeste + "</nrInscEstabPrest><ideTomador><tpInscTomador>1</tpInscTomador><nrInscTomador>" + p.cnpj +
         "</nrInscTomador><indObra>0</indObra><vlrTotalBruto>" + p.base + "</vlrTotalBruto><vlrTotalBaseRet>" + p.base +
         "</vlrTotalBaseRet><vlrTotalRetPrinc>" + p.retPrinc + "</vlrTotalRetPrinc>" +
         Opcional("vlrTotalRetAdic", p.retAdic) + Opcional("vlrTotalNRetPrinc", p.nRetPrinc) +
         Opcional("vlrTotalNRetAdic", p.nRetAdic) +
         "<nfs><serie>1</serie><numDocto>10</numDocto><dtEmissaoNF>2025-03-10</dtEmissaoNF><vlrBruto>" + p.base +
         "</vlrBruto><infoTpServ><tpServico>100000001</tpServico><vlrBaseRet>" + p.base +
         "</vlrBaseRet><vlrRetencao>" + p.retPrinc + "</vlrRetencao></infoTpServ></nfs></ideTomador>"
         "</ideEstabPrest></infoServPrest>" + FecharEvento("evtServPrest");
}

struct TnRecursoTeste {
  std::string cnpj;  // origin (R-2030) or association (R-2040)
  std::string bruto;
  std::string retencao;
  std::string nRetido;  // empty: left out
};
inline std::string InfoRecursoTeste(const TnRecursoTeste& r) {
  return "<infoRecurso><tpRepasse>1</tpRepasse><descRecurso>Patrocinio</descRecurso><vlrBruto>" + r.bruto +
         "</vlrBruto><vlrRetApur>" + r.retencao + "</vlrRetApur></infoRecurso>";
}
// R-2030 of the resources received, one recursosRec each.
inline std::string EventoR2030(const std::vector<TnRecursoTeste>& recursos, int indRetif = 1) {
  std::string r = AbrirEvento("evtRecursoRecebidoAssociacao", "evtAssocDespRec", indRetif) +
                  "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste + "</nrInscEstab>";
  for (const auto& x : recursos)
    r += "<recursosRec>" + Opcional("cnpjOrigRecurso", x.cnpj) + "<vlrTotalRec>" + x.bruto + "</vlrTotalRec><vlrTotalRet>" +
         x.retencao + "</vlrTotalRet>" + Opcional("vlrTotalNRet", x.nRetido) + InfoRecursoTeste(x) + "</recursosRec>";
  return r + "</ideEstab></ideContri>" + FecharEvento("evtAssocDespRec");
}
// R-2040 of the resources passed on, one recursosRep each.
inline std::string EventoR2040(const std::vector<TnRecursoTeste>& repasses, int indRetif = 1) {
  std::string r = AbrirEvento("evtRecursoRepassadoAssociacao", "evtAssocDespRep", indRetif) +
                  "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste + "</nrInscEstab>";
  for (const auto& x : repasses)
    r += "<recursosRep><cnpjAssocDesp>" + x.cnpj + "</cnpjAssocDesp><vlrTotalRep>" + x.bruto +
         "</vlrTotalRep><vlrTotalRet>" + x.retencao + "</vlrTotalRet>" + Opcional("vlrTotalNRet", x.nRetido) +
         InfoRecursoTeste(x) + "</recursosRep>";
  return r + "</ideEstab></ideContri>" + FecharEvento("evtAssocDespRep");
}

struct TnComercializacaoTeste {
  std::string cnpj = kCNPJEstabTeste;
  std::string receita = "5000,00";
  std::string cp = "60,00";
  std::string rat = "5,00";
  std::string senar = "10,00";
  std::string cpSusp, ratSusp, senarSusp;
};
inline std::string EventoR2050(const TnComercializacaoTeste& c, int indRetif = 1) {
  return AbrirEvento("evtInfoProdRural", "evtComProd", indRetif) +
         "</ideContri><infoComProd><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + c.cnpj +
         "</nrInscEstab><vlrRecBrutaTotal>" + c.receita + "</vlrRecBrutaTotal><vlrCPApur>" + c.cp +
         "</vlrCPApur><vlrRatApur>" + c.rat + "</vlrRatApur><vlrSenarApur>" + c.senar + "</vlrSenarApur>" +
         Opcional("vlrCPSuspTotal", c.cpSusp) + Opcional("vlrRatSuspTotal", c.ratSusp) +
         Opcional("vlrSenarSuspTotal", c.senarSusp) + "<tipoCom><indCom>1</indCom><vlrRecBruta>" + c.receita +
         "</vlrRecBruta></tipoCom></ideEstab></infoComProd>" + FecharEvento("evtComProd");
}

struct TnAquisicaoTeste {
  std::string bruto = "100,00";
  std::string cp = "1,20";
  std::string rat = "0,10";
  std::string senar = "0,20";
  // infoProcJud: the three suspended amounts of each.
  std::vector<std::vector<std::string>> processos;
};
// R-2055 of one producer and its purchases.
inline std::string EventoR2055(const std::vector<TnAquisicaoTeste>& compras, int indRetif = 1,
                               const std::string& adquirente = kCNPJEstabTeste) {
  std::string r = AbrirEvento("evt2055AquisicaoProdRural", "evtAqProd", indRetif) +
                  "</ideContri><infoAquisProd><ideEstabAdquir><tpInscAdq>1</tpInscAdq><nrInscAdq>" + adquirente +
                  "</nrInscAdq><ideProdutor><tpInscProd>2</tpInscProd><nrInscProd>12345678901</nrInscProd>";
  for (const auto& c : compras) {
    r += "<detAquis><indAquis>1</indAquis><vlrBruto>" + c.bruto + "</vlrBruto><vlrCPDescPR>" + c.cp +
         "</vlrCPDescPR><vlrRatDescPR>" + c.rat + "</vlrRatDescPR><vlrSenarDesc>" + c.senar + "</vlrSenarDesc>";
    for (const auto& p : c.processos)
      r += "<infoProcJud><nrProcJud>123</nrProcJud>" + Opcional("vlrCPNRet", p.at(0)) + Opcional("vlrRatNRet", p.at(1)) +
           Opcional("vlrSenarNRet", p.at(2)) + "</infoProcJud>";
    r += "</detAquis>";
  }
  return r + "</ideProdutor></ideEstabAdquir></infoAquisProd>" + FecharEvento("evtAqProd");
}

inline std::string EventoR2060(const std::string& cnpj, const std::string& receita, const std::string& cp,
                               const std::string& susp = {}, int indRetif = 1) {
  return AbrirEvento("evtInfoCPRB", "evtCPRB", indRetif) +
         "</ideContri><infoCPRB><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + cnpj +
         "</nrInscEstab><vlrRecBrutaTotal>" + receita + "</vlrRecBrutaTotal><vlrCPApurTotal>" + cp +
         "</vlrCPApurTotal>" + Opcional("vlrCPRBSuspTotal", susp) +
         "<tipoCod><codAtivEcon>12345678</codAtivEcon><vlrRecBrutaAtiv>" + receita +
         "</vlrRecBrutaAtiv><vlrExcRecBruta>0,00</vlrExcRecBruta><vlrAdicRecBruta>0,00</vlrAdicRecBruta><vlrBcCPRB>" +
         receita + "</vlrBcCPRB></tipoCod></ideEstab></infoCPRB>" + FecharEvento("evtCPRB");
}

struct TnPagamentoPFTeste {
  std::string bruto = "1000,00";
  std::string tributavel;
  std::string ir;
  // infoProcRet: vlrNRetido and vlrDepJud of each.
  std::vector<std::pair<std::string, std::string>> processos;
};
struct TnGrupoPFTeste {
  std::string natureza = "10001";
  std::vector<TnPagamentoPFTeste> pagamentos;
};
inline std::string EventoR4010(const std::string& cpf, const std::vector<TnGrupoPFTeste>& grupos, int indRetif = 1) {
  std::string r = AbrirEvento("evt4010PagtoBeneficiarioPF", "evtRetPF", indRetif) +
                  "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>" + kCNPJEstabTeste +
                  "</nrInscEstab><ideBenef>" + Opcional("cpfBenef", cpf);
  for (const auto& g : grupos) {
    r += "<idePgto><natRend>" + g.natureza + "</natRend>";
    for (const auto& p : g.pagamentos) {
      r += "<infoPgto><dtFG>2025-03-05</dtFG><vlrRendBruto>" + p.bruto + "</vlrRendBruto>" +
           Opcional("vlrRendTrib", p.tributavel) + Opcional("vlrIR", p.ir);
      for (const auto& [nRetido, depJud] : p.processos)
        r += "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>123</nrProcRet>" + Opcional("vlrNRetido", nRetido) +
             Opcional("vlrDepJud", depJud) + "</infoProcRet>";
      r += "</infoPgto>";
    }
    r += "</idePgto>";
  }
  return r + "</ideBenef></ideEstab>" + FecharEvento("evtRetPF");
}

// ---- The government's answers.

// The head of a totalizer (evtTotal or evtTotalContrib) up to its infoRecEv.
inline std::string AbrirTotalizador(const char* leiaute, const char* evento, const std::string& recibo,
                                    const char* tpEv) {
  return "<Reinf xmlns=\"" + EspacoReinf(leiaute) + "\"><" + evento +
         " id=\"ID9123456780000002025031510000000001\"><ideEvento><perApur>2025-03</perApur></ideEvento>"
         "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri><ideRecRetorno><ideStatus>"
         "<cdRetorno>0</cdRetorno><descRetorno>Sucesso</descRetorno></ideStatus></ideRecRetorno><infoRecEv>" +
         std::string(std::string_view(evento) == "evtTotalContrib" ? "<nrProtEntr>2.202503.1</nrProtEntr>" : "") +
         Opcional("nrRecArqBase", recibo) +
         (std::string_view(evento) == "evtTotal" ? "<nrProtEntr>2.202503.1</nrProtEntr>" : "") +
         "<dhRecepcao>2025-03-20T10:00:00</dhRecepcao><dhProcess>2025-03-20T10:00:05</dhProcess><tpEv>" + tpEv +
         "</tpEv><idEv>" + kIdEventoTeste + "</idEv><hash>AAAA</hash></infoRecEv>";
}
inline std::string FecharTotalizador(const char* evento) {
  return std::string("</") + evento + ">" +
         bookkeeping::teste::AssinaturaFormalTeste("ID9123456780000002025031510000000001") + "</Reinf>";
}

// R-9001 of one event, its establishment groups given in the layout's
// order (RTom, RPrest, RRecRepAD, RComl, RAquis, RCPRB); no groups: no
// infoTotal.
inline std::string TotalizadorR9001(const std::string& recibo, const std::string& grupos, const char* tpEv = "R-2010",
                                    const std::string& nrInscEstab = kCNPJEstabTeste) {
  std::string r = AbrirTotalizador("evtTotal", "evtTotal", recibo, tpEv);
  if (!grupos.empty())
    r += "<infoTotal><ideEstab><tpInsc>1</tpInsc><nrInsc>" + nrInscEstab + "</nrInsc>" + grupos + "</ideEstab></infoTotal>";
  return r + FecharTotalizador("evtTotal");
}
// The return as the batch query stores it for the transaction.
inline std::string RetornoArmazenado(const std::string& totalizador) {
  return "<evento Id=\"" + std::string(kIdEventoTeste) + "\"><retornoEvento>" + totalizador +
         "</retornoEvento></evento>";
}
// A return of the older layouts (v1_04_00, v1_05_01): the event element in
// the lot's namespace, the establishment and the receipt inside infoTotal.
inline std::string RetornoArmazenadoV1(const char* versao, const std::string& recibo, const std::string& grupos) {
  return std::string("<evento xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoLoteEventos/") + versao +
         "\" id=\"" + kIdEventoTeste + "\"><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTotal/" + versao +
         "\"><evtTotal id=\"ID9\"><infoTotal><nrRecArqBase>" + recibo +
         "</nrRecArqBase><ideEstab><tpInsc>1</tpInsc><nrInsc>" + kCNPJEstabTeste + "</nrInsc>" + grupos +
         "</ideEstab></infoTotal></evtTotal></Reinf></evento>";
}
// Any other stored return: the groups right under infoTotal.
inline std::string RetornoArmazenadoSemLeiaute(const std::string& recibo, const std::string& grupos) {
  return "<evento><Reinf><evtTotal><infoTotal><nrRecArqBase>" + recibo + "</nrRecArqBase>" + grupos +
         "</infoTotal></evtTotal></Reinf></evento>";
}

struct TnReceitaTeste {
  std::string codigo;
  std::string valor;
  std::string susp;
};
inline std::string GrupoRTom(const std::string& cnpj, const std::string& base, const std::vector<TnReceitaTeste>& receitas) {
  std::string r = "<RTom><cnpjPrestador>" + cnpj + "</cnpjPrestador><vlrTotalBaseRet>" + base + "</vlrTotalBaseRet>";
  for (const auto& x : receitas)
    r += "<infoCRTom><CRTom>" + x.codigo + "</CRTom>" + Opcional("vlrCRTom", x.valor) + Opcional("vlrCRTomSusp", x.susp) +
         "</infoCRTom>";
  return r + "</RTom>";
}
inline std::string GrupoRPrest(const TnPrestadorTeste& p) {
  return "<RPrest><tpInscTomador>1</tpInscTomador><nrInscTomador>" + p.cnpj + "</nrInscTomador><vlrTotalBaseRet>" +
         p.base + "</vlrTotalBaseRet><vlrTotalRetPrinc>" + p.retPrinc + "</vlrTotalRetPrinc>" +
         Opcional("vlrTotalRetAdic", p.retAdic) + Opcional("vlrTotalNRetPrinc", p.nRetPrinc) +
         Opcional("vlrTotalNRetAdic", p.nRetAdic) + "</RPrest>";
}
// The association's group of an evtTotal; the closing's evtTotalContrib
// has neither the association nor the amount passed on (contrib true).
inline std::string GrupoRRecRepAD(const std::string& cnpj, const std::string& repasse, const std::string& valor,
                                  const std::string& susp = {}, bool contrib = false) {
  return "<RRecRepAD>" + (contrib ? "" : Opcional("cnpjAssocDesp", cnpj) + "<vlrTotalRep>" + repasse + "</vlrTotalRep>") +
         "<CRRecRepAD>115102</CRRecRepAD><vlrCRRecRepAD>" + valor + "</vlrCRRecRepAD>" +
         Opcional("vlrCRRecRepADSusp", susp) + "</RRecRepAD>";
}
// RComl, RAquis, RCPRB: a code and its two amounts.
inline std::string GrupoReceita(const char* grupo, const char* prefixo, const TnReceitaTeste& x) {
  const std::string g(grupo), p(prefixo);
  return "<" + g + "><CR" + p + ">" + x.codigo + "</CR" + p + "><vlrCR" + p + ">" + x.valor + "</vlrCR" + p + ">" +
         (x.susp.empty() ? "" : "<vlrCR" + p + "Susp>" + x.susp + "</vlrCR" + p + "Susp>") + "</" + g + ">";
}

// R-9011 of a closing: its groups in the layout's order (RTom, RPrest,
// RRecRepAD, RComl, RAquis, RCPRB).
inline std::string TotalizadorR9011(const std::string& recibo, const std::string& grupos) {
  return AbrirTotalizador("evtTotalContrib", "evtTotalContrib", recibo, "R-2099") +
         "<infoTotalContrib><indExistInfo>1</indExistInfo><identEscritDCTF>12345678</identEscritDCTF>" + grupos +
         "</infoTotalContrib>" + FecharTotalizador("evtTotalContrib");
}

// Validates a document against its official layout (the schema of its
// root namespace); the stored return's wrapper is the lot's, so a stored
// return validates by the totalizer inside it.
inline void Validar(const std::string& xml) { bookkeeping::ValidarXMLEvento(fw::TnContextoHost::Atual(), xml); }

// The published R-9005 and R-9015 layouts give nrRecArqBase a minLength
// facet with an empty value, which libxml2 refuses when it reads the
// schema. A return of theirs is validated against a copy of the layouts in
// which only that empty facet is left out (the project's own folder stays
// as published). The copy is the test program's own: programs running side
// by side would otherwise read a layout another is rewriting.
inline void ValidarRetornoFacetaVazia(const std::string& xml) {
  namespace fs = std::filesystem;
  static const std::string pasta = [] {
    const fs::path origem = fs::path(bookkeeping::PastaEsquemas()) / "efdreinf" / "v2_01_02";
    const fs::path destino = fs::temp_directory_path() /
                             ("tavirel-leiautes-retornos-" + std::to_string(fs::hash_value(origem)) + "-" +
                              std::to_string(::getpid())) /
                             "efdreinf" /
                             "v2_01_02";
    fs::create_directories(destino);
    fs::copy(origem, destino, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    for (const char* arquivo : {"R-9005-evtRet-v2_01_02_B.xsd", "R-9015-evtRetCons-v2_01_02_B.xsd"}) {
      const fs::path leiaute = destino / arquivo;
      std::stringstream texto;
      texto << std::ifstream(leiaute).rdbuf();
      std::string corrigido = texto.str();
      const std::string vazio = "<xs:minLength value=\"\"/>";
      for (std::size_t p; (p = corrigido.find(vazio)) != std::string::npos;) corrigido.erase(p, vazio.size());
      std::ofstream(leiaute, std::ios::trunc) << corrigido;
    }
    return destino.parent_path().parent_path().string();
  }();
  const char* anterior = std::getenv("TAVIREL_SCHEMAS");
  const std::string guardado = anterior ? anterior : "";
  setenv("TAVIREL_SCHEMAS", pasta.c_str(), 1);
  try {
    Validar(xml);
  } catch (...) {
    anterior ? setenv("TAVIREL_SCHEMAS", guardado.c_str(), 1) : unsetenv("TAVIREL_SCHEMAS");
    throw;
  }
  anterior ? setenv("TAVIREL_SCHEMAS", guardado.c_str(), 1) : unsetenv("TAVIREL_SCHEMAS");
}

// ---- The output datasets, as the statements screen declares them.
struct TnColunaTeste {
  const char* nome;
  fw::TnTipoCampo tipo;
  int tamanho = 0;
};
inline std::unique_ptr<fw::TnClientDataSet> DataSetSaida(const std::vector<TnColunaTeste>& colunas) {
  auto ds = std::make_unique<fw::TnClientDataSet>();
  for (const auto& c : colunas) ds->AdicionarCampo(c.nome, fw::TnDefTipo{c.tipo, c.tamanho});
  ds->CreateDataSet();
  return ds;
}

// The rows of an output dataset in its order, each "v1|v2|..." of the
// columns named: amounts at two decimals ("1000.00", empty when null),
// booleans "S"/"N".
inline std::vector<std::string> LinhasSaida(fw::TnClientDataSet& ds, const std::vector<std::string>& colunas) {
  std::vector<std::string> r;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::string linha;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
      const fw::TnField& f = ds.FieldByName(colunas[i]);
      std::string v;
      if (f.EhNulo()) v = "";
      else if (f.DataType() == fw::TnTipoCampo::Float) v = fw::TnDecimal::DeDouble(f.ComoDouble(), 2).ParaTexto();
      else if (f.DataType() == fw::TnTipoCampo::Boolean) v = f.ComoBoolean() ? "S" : "N";
      else v = f.ComoString();
      linha += (i ? "|" : "") + v;
    }
    r.push_back(linha);
  }
  return r;
}

// A writer of the event for the case: the event's own writer (if the layer
// has one) steps aside while the case runs and comes back after it.
class TnEscritorDoCaso {
 public:
  TnEscritorDoCaso(std::string evento, bookkeeping::TnEscritorEvento escritor) : evento_(std::move(evento)) {
    auto& registro = bookkeeping::TnRegistroEscritoresEvento::Instancia();
    anterior_ = registro.Escritor(evento_);
    if (anterior_) registro.Remover(evento_);
    registro.Registrar(evento_, std::move(escritor));
  }
  ~TnEscritorDoCaso() {
    auto& registro = bookkeeping::TnRegistroEscritoresEvento::Instancia();
    registro.Remover(evento_);
    if (anterior_) registro.Registrar(evento_, anterior_);
  }
  TnEscritorDoCaso(const TnEscritorDoCaso&) = delete;
  TnEscritorDoCaso& operator=(const TnEscritorDoCaso&) = delete;

 private:
  std::string evento_;
  bookkeeping::TnEscritorEvento anterior_;
};

// The demo database with the EFD-Reinf transactions of the case: March
// 2025 of the demo company.
class TnTesteDemonstrativo : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALXML", "ESOCIALDADOS", "ESOCIALDADOSR2010", "ESOCIALDADOSR2020", "ESOCIALDADOSR2030",
              "ESOCIALDADOSR2040", "ESOCIALDADOSR2050", "ESOCIALDADOSR2055", "ESOCIALDADOSR2060",
              "ESOCIALDADOSR4010", "ESOCIALDADOSR2099", "ESOCIALTRANSACAO"});
    config_.FCodigoEmpresa = 1;
    config_.FDataInicial = fw::teste::Data("01/03/2025");
    config_.FDataFinal = fw::teste::Data("31/03/2025");
  }

  struct TnTransacaoTeste {
    std::int64_t codigo;
    const char* evento = "R-2010";
    int status = 8;
    std::string xml;          // the event as sent (stored compressed); validated when given
    std::string retorno;      // the stored return; empty: none
    const char* competencia = "2025-03-01";
    std::int64_t retifica = 0;  // the transaction it rectifies
    int hora = 10;              // DATAHORALCTO's hour of 20/03/2025
    int empresa = 1;
    int operacao = 1;
  };
  void Transacao(const TnTransacaoTeste& t) {
    std::map<std::string, fw::TnValor> colunas{
        {"CODIGOEMPRESA", fw::TnValor(t.empresa)},
        {"CODIGOESOCIALTRANSACAO", fw::TnValor(t.codigo)},
        {"ESCRITURACAO", fw::TnValor(2)},
        {"STATUS", fw::TnValor(t.status)},
        {"EVENTO", fw::TnValor(std::string(t.evento))},
        {"OPERACAO", fw::TnValor(t.operacao)},
        {"DATA", fw::TnValor(fw::teste::Data("20/03/2025"))},
        {"DATAHORALCTO", fw::TnValor(fw::TnDataHora(fw::teste::Data("20/03/2025"), t.hora * 3600 * 1000))}};
    if (t.retifica) colunas["CODIGOESOCIALTRANSACAORETIF"] = fw::TnValor(t.retifica);
    Semear("ESOCIALTRANSACAO", colunas);
    Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(t.empresa)},
                          {"CODIGOESOCIALTRANSACAO", fw::TnValor(t.codigo)},
                          {"XML", t.xml.empty() ? fw::TnValor() : fw::TnValor(bookkeeping::CompactarXML(t.xml))},
                          {"XMLRETORNO", t.retorno.empty() ? fw::TnValor() : fw::TnValor(t.retorno)}});
    const auto codigo = bookkeeping::ReinfEventoDoCodigo(t.evento);
    const std::string tabela = codigo ? std::string(bookkeeping::TabelaDadosReinfEvento(*codigo))
                                      : "ESOCIALDADOS" + std::string(t.evento).erase(1, 1);
    Semear(tabela, {{"CODIGOEMPRESA", fw::TnValor(t.empresa)},
                    {"CODIGOESOCIALTRANSACAO", fw::TnValor(t.codigo)},
                    {"COMPETENCIA", fw::TnValor(*fw::TnData::Ler(t.competencia))}});
  }

  template <class T>
  std::vector<std::string> Rodar(fw::TnClientDataSet& ds, const std::vector<std::string>& colunas) {
    auto demonstrativo = TnEFDReinfDemonstrativoEvento::Create<T>(ds);
    demonstrativo->Executar(config_);
    return LinhasSaida(ds, colunas);
  }

  TnEFDReinfDemonstrativoConfig config_;
};

}  // namespace ostrel::teste_demonstrativo
